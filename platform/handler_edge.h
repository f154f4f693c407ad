#pragma once

#include <functional>
#include <type_traits>
#include <utility>

// Shows the failure that is being handled (called inside a catch block) in the application's
// error box.
void ShowCurrentFailure();

// Wraps a handler for a Qt connection so that a failure inside it ends at this edge: it is shown
// in the application's error box and never unwinds through Qt's own frames, which are not built
// to be unwound. The program goes on with the state the handler left. The signal's arguments are
// passed on when the handler takes them (a mouse press), and dropped when it takes none (a menu
// item's "checked").
template <class Object, class Handler>
auto AtHandlerEdge(Object* object, Handler handler)
{
    // The wrappers take any arguments and say they return nothing, so that Qt, counting the
    // arguments a slot takes, learns it without compiling their bodies.
    if constexpr (std::is_invocable_v<Handler, Object*>) {
        return [object, handler](auto&&...) -> void {
            try {
                std::invoke(handler, object);
            } catch (...) {
                ShowCurrentFailure();
            }
        };
    } else {
        return [object, handler](auto&&... arguments) -> void {
            try {
                std::invoke(handler, object, std::forward<decltype(arguments)>(arguments)...);
            } catch (...) {
                ShowCurrentFailure();
            }
        };
    }
}
