#pragma once

#include "setup/sample/dice.h"

namespace riri::sample {

QString person_name(Dice& dice, bool female);
/// Well formed, with its check digit, but from a region that does not exist.
QString identity_card_number(Dice& dice, QDate born, bool female);
QString street_address(Dice& dice);

} // namespace riri::sample
