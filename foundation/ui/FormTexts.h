#pragma once

#include <QString>

class QObject;
class QWidget;
class TLangStringList;

// A window's components are its descendants that have an object name, apart from the dialogs it owns. The language
// key of a window is its object name; that of a component is the window's name, a point and its own name.

/// What a window calls once its components exist: LearnForm with the `LanguageLearn` setting, else ApplyToForm.
void LocalizeForm(QWidget* form);

/// For a part of a window made after the window took its texts: gives the part and its components theirs, as
/// components of the window. Nothing while a language is learnt.
void LocalizePart(const QWidget* form, QObject* part);

/// Gives the window and its components their captions and fonts; whatever has no key stays as it is.
void ApplyToForm(const TLangStringList& texts, QWidget* form);
/// With `formHasFont`, a control without a font of its own in the texts goes back to its parent's.
void ApplyToComponent(const TLangStringList& texts, const QWidget* form, QObject* component, bool formHasFont);

/// Adds the window's captions to "Language.txt" in the current folder, the raw material for a translation.
/// Throws EInOutError.
void LearnForm(const QWidget* form);
/// Empty for panels and for everything that has no caption.
QString GetComponentCaption(const QObject* component);

/// The text with its CR LF line breaks as widgets expect them.
QString ToDisplayText(QString text);
