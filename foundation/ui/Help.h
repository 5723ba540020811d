#pragma once

/// Opens the help file in the browser, at the anchor named by the topic's number; at its start for topic 0.
/// Does nothing when the installation has no help file.
void ShowHelp(int topic = 0);

/// What F1 does in every window: with the `ContextSensitiveHelp` setting, help on the hint shown last.
void ShowContextHelp();

/// Opens the installation's page about the program in the browser.
void OpenWebSitePage();
