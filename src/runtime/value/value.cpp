#include "runtime/value/value.h"
