#pragma once

#include <QString>

namespace quaymark {

// The freedesktop type of BAPLIE files and the desktop file that opens them.
inline constexpr char kBaplieMimeType[] = "application/x-baplie";
inline constexpr char kDesktopFileName[] = "quaymark.desktop";
inline constexpr char kMimePackageName[] = "quaymark-baplie.xml";

// The application the desktop opens files of the BAPLIE type with; empty
// when none is registered or the desktop cannot be asked.
QString RegisteredApplication();

// Writes the user's desktop file (opening files with executable) and the
// user's mime package below dataHome (~/.local/share): applications/ and
// mime/packages/. Returns false when a file could not be written.
bool WriteUserDesktopFiles(const QString& dataHome, const QString& executable);

// At start-up: when no application is registered for the BAPLIE type, makes
// this program that application for the user. Never fails: a desktop without
// the freedesktop tools simply keeps what it had.
void RegisterFileTypeIfUnowned(const QString& executable);

}  // namespace quaymark
