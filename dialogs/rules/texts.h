#pragma once

#include "core/programstate.h"

#include <QString>
#include <QStringList>

namespace gridcraft::texts {

// Multi-line texts join their lines with carriage return and line feed.
inline constexpr char LineEnd[] = "\r\n";

// Every line followed by a line end (also the last one).
QString joinLines(const QStringList& lines);

// The message box's text for MessageNumber (a Message); MessageCannotSave quotes the chosen file
// name first.
// Empty for a number no caller selects. A reason, when the caller gives one (what the system
// said, in plain words), stands on a line of its own below the message.
QString messageText(int messageNumber, const QString& chosenFile, const QString& reason = {});

// The yes/no box's question for YesNoCode (a Question); empty for any other number.
QString questionText(int yesNoCode);

// The rights holder as the help and notice windows name it.
QString holderName();
QStringList holderAddress();  // three lines

// The help window's text, line by line: the 35 instruction lines, then the closing section
// with the rights holder and the terms of use.
QStringList helpLines();
QString helpText();

// The notice window's text, line by line: 17 lines, centred with runs of spaces.
QStringList noticeLines();
QString noticeText();

}  // namespace gridcraft::texts
