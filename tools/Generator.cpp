/*
 * Takes a generator from its command line to its exit code. The one folder argument goes to the
 * callback, and the pictures it returns are put on a contact sheet only if one was asked for. A
 * std::exception thrown on the way becomes a message on standard error and a failing exit code.
 * BMP encoding stands apart from this and refuses an empty picture.
 */
#include "tools/Generator.h"

#include "foundation/Errors.h"
#include "foundation/Files.h"
#include "platform/ImagingKit.h"
#include "tools/ContactSheet.h"

#include <QCommandLineParser>
#include <QGuiApplication>

#include <iostream>

int RunGenerator(int argc, char** argv, const std::function<TNamedPictures(const QString&)>& generate)
{
    // Has to exist before the callback runs, since Qt needs it to paint text.
    const QGuiApplication application(argc, argv);
    const QCommandLineOption sheet("sheet", "Also write a contact sheet of the pictures.", "file.png");
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption(sheet);
    parser.addPositionalArgument("installation", "The installation folder to write into.");
    parser.process(application);
    // showHelp ends the process, so first() below finds exactly one argument.
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(EXIT_FAILURE);

    try {
        const TNamedPictures pictures = generate(WithTrailingSlash(parser.positionalArguments().first()));
        if (parser.isSet(sheet) && !PaintContactSheet(pictures).save(parser.value(sheet), "PNG"))
            throw EInOutError("Cannot write " + parser.value(sheet));
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

QByteArray EncodeShippedBmp(QImage picture)
{
    if (picture.format() == QImage::Format_Indexed8)
        picture.setColorCount(256); // Qt stores a short palette's pixels in 4 bits.
    const QByteArray bytes = EncodeBmp(picture);
    if (bytes.isEmpty())
        throw EInOutError("Cannot store an empty picture");
    return bytes;
}
