#include "common/external_function/u_cm_external_function_new.h"

/// Exits with 0 when it finds the application running, and 1 when not.
int main() {
    return riri::u_cm_external_function_new().uf_application_isrunning() ? 0 : 1;
}
