/*
 * Rethrows an escaped exception or logs it as one error line, depending on the process-wide flag.
 */
#include "platform/Runtime.h"

#include "platform/Log.h"

#include <string>

void Runtime::HandleException(std::string_view objectName, std::string_view callback,
                              std::exception_ptr error) {
    if (!error) return;
    if (s_rethrow) std::rethrow_exception(error);
    std::string what = "unknown exception";
    try {
        // An exception_ptr cannot be inspected directly, so it is thrown again here to reach
        // what().
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    std::string message = "exception in ";
    message.append(callback).append(" of '").append(objectName).append("': ").append(what);
    Log::Error("Runtime", message);
}
