#pragma once

#include <QString>

// Every console line of the client (the requests and replies of the wire convention, the flows' own
// lines) goes through here, so there is one place that decides how a line is written.
void log(const QString& line);
// A line about something that went wrong on the client's side (a refused link, a missing engine).
void logWarning(const QString& line);
