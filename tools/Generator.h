#pragma once

#include <QImage>

#include <functional>
#include <vector>

struct TNamedPicture {
    QString Name;
    QImage Picture;
};
using TNamedPictures = std::vector<TNamedPicture>;

/// The main routine of a generator: `<tool> [--sheet <file.png>] <installation folder>`.
/// `generate` gets the folder with a trailing separator and gives the pictures that the contact sheet shows.
int RunGenerator(int argc, char** argv, const std::function<TNamedPictures(const QString&)>& generate);

/// The picture as a BMP file of its own depth: 8 bits when it has a palette, else 24.
QByteArray EncodeShippedBmp(QImage picture);
