// Running the window's event handlers: the one place where a press's failure, or an error a
// handler does not catch itself, is shown.
#pragma once

#include <QObject>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

#include "core/errors.h"

namespace rt {

// How a press ends: nothing more to show, or the failure that stopped it, which the runner shows
// in the error box once the press has shown what it completed.
using PressEnd = std::optional<Failure>;

// Runs one event handler: clears the floating-point flags, and shows in the error box the
// failure it returns or any error it raises. What the handler drew, wrote or stored before
// stays.
void RunPress(const std::function<PressEnd()>& press);

// The same for a handler that ends with nothing to show or returns its PressEnd.
template <class Handler>
void RunHandler(Handler&& handler) {
  if constexpr (std::is_void_v<std::invoke_result_t<Handler&>>)
    RunPress([&]() -> PressEnd {
      handler();
      return std::nullopt;
    });
  else
    RunPress([&]() -> PressEnd { return handler(); });
}

// Connects a button's click to a handler run through RunHandler.
void OnClick(QObject* button, std::function<PressEnd()> press);

template <class Handler>
requires std::is_void_v<std::invoke_result_t<Handler&>>
void OnClick(QObject* button, Handler handler) {
  OnClick(button, std::function<PressEnd()>([h = std::move(handler)]() mutable -> PressEnd {
            h();
            return std::nullopt;
          }));
}

}  // namespace rt
