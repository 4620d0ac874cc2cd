#pragma once

#include "runtime/value/value.h"

// Passwords are stored scrambled. That hides them from a glance, not from anyone who can read the table.
namespace riri {

/// Holds unless the connection file has "ScrambleConstant" in its section "database".
constexpr int default_scramble_constant = 159;

/// All clients of a database must use the constant with which its passwords were stored.
void set_scramble_constant(int constant);

/// A text of the same length, in characters and in GBK bytes; "" for null.
QString gf_cm_encrypt(const Value& source_data);
/// Gives back whatever `gf_cm_encrypt` was given; "" for null.
QString gf_cm_decode(const Value& encrypted_data);

} // namespace riri
