#pragma once

#include <QString>

#include <exception>
#include <type_traits>
#include <utility>

namespace tk {

// The unhandled-error report: one line on standard error and a modal box naming the
// error; then the event loop is told to end with status 1. Program code never lets an
// exception cross Qt's event loop: every handler runs through guarded().
void reportUnhandled(const QString& what);

// What an escaped exception says about itself.
QString describe(std::exception_ptr error);

// Runs f; an exception that escapes it is reported and yields a default result (false for
// a handler's handled flag), so Qt goes on with its ordinary processing until the loop ends.
template <typename F> auto guarded(F&& f) -> std::invoke_result_t<F>
{
    using Result = std::invoke_result_t<F>;
    try {
        return std::forward<F>(f)();
    } catch (...) {
        reportUnhandled(describe(std::current_exception()));
        if constexpr (!std::is_void_v<Result>)
            return Result{};
    }
}

} // namespace tk
