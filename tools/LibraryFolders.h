#pragma once

#include <QString>

// The default library's folders below the installation folder.

inline const QString MediaFolder = QStringLiteral("Library/Media/");
inline const QString PreviewFolder = QStringLiteral("Library/Preview/");
inline const QString GifFolder = QStringLiteral("Library/Gif/");
