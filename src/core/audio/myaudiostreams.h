#pragma once

#include <QByteArray>
#include <QDataStream>

class QUrl;

// Readers shared by the audio records for the framework forms that the
// general stream tools do not cover.
namespace MyAudioStreams {

// The framework's byte-array form, whose all-ones count is a null array (an
// empty URL, a cover never set); any other count is checked against what is
// left before room is made for it.
bool readNullableBytes(QDataStream& in, QByteArray& bytes);

// The framework's URL form: the encoded URL as a byte array; a null array
// reads back as an empty URL.
bool readUrl(QDataStream& in, QUrl& url);

} // namespace MyAudioStreams
