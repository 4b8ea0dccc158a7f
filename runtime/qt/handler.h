// Running the window's event handlers: the one place where an error a handler does not catch
// itself is caught and shown.
#pragma once

#include <QObject>
#include <functional>

namespace rt {

// Runs one event handler: clears the floating-point flags, and shows any error it raises in
// the error box. What the handler drew, wrote or stored before the error stays.
void RunHandler(const std::function<void()>& handler);

// Connects a button's click to a handler run through RunHandler.
void OnClick(QObject* button, std::function<void()> handler);

}  // namespace rt
