#pragma once

#include <QString>

// Ends a failed load the same way everywhere: "API Error: " and the reason in the log (never a secret)
// and the load-failed message through the Messenger of the current registry.
void reportLoadFailure(const QString& reason);
