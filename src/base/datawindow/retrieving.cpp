/*
 * Runs a retrieval and turns a negative result into a message and false.
 */
#include "base/datawindow/retrieving.h"

#include "base/messages/messages.h"

namespace riri {

bool retrieve_or_report(DataStore& list, std::vector<Value> arguments) {
    // Zero rows is a success.
    if (list.Retrieve(std::move(arguments)) >= 0)
        return true;
    show_database_error(list.transaction());
    return false;
}

} // namespace riri
