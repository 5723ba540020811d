#pragma once

#include <QStringList>
#include <QUrl>

#include <functional>

// The web browser, opened on an address as a whole. The desktop's way of opening a file hands the browser a path,
// which loses the address's query and fragment; so the browser itself is started when it can be found.

/// Starts a program on its own; false when it cannot be started.
using TProgramStarter = std::function<bool(const QString& program, const QStringList& arguments)>;
/// The starter that the browser is opened with; tests put their own in its place.
TProgramStarter& ProgramStarter();

/// Opens the address in the browser that $BROWSER names, else in the desktop's default web browser, else through the
/// desktop's own handler of the address. False when none of them could be started.
bool OpenInWebBrowser(const QUrl& url);

/// The program and arguments of a desktop entry's Exec line for the address; empty when the line holds no program.
QStringList ExecCommand(const QString& execLine, const QUrl& url);
