#pragma once

#include <QFileDevice>

#include <stdexcept>

/// A failure whose message is meant for the user.
class EVorlanesError : public std::runtime_error {
public:
    explicit EVorlanesError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

/// A file could not be opened, read or written.
class EInOutError : public EVorlanesError {
public:
    using EVorlanesError::EVorlanesError;

    /// "Cannot <verb> <file>", with the reason that the file gives.
    EInOutError(const char* verb, const QFileDevice& file)
        : EVorlanesError(QString("Cannot %1 %2: %3").arg(QLatin1String(verb), file.fileName(), file.errorString()))
    {
    }
};

/// A text is not the number it should be.
class EConvertError : public EVorlanesError {
public:
    using EVorlanesError::EVorlanesError;
};

/// Stored objects make no sense; whoever reads them stops and keeps what it had.
class EDamagedData : public EVorlanesError {
public:
    using EVorlanesError::EVorlanesError;
};
