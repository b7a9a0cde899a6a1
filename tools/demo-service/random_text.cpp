/*
 * Fills enough 32-bit words from the system generator to cover byteCount, keeps the first
 * byteCount bytes, and returns them base64url-encoded without padding.
 */
#include "random_text.h"

#include <QByteArray>
#include <QRandomGenerator>

#include <vector>

QString RandomText::base64Url(int byteCount)
{
    std::vector<quint32> words(static_cast<size_t>((byteCount + 3) / 4));
    QRandomGenerator::system()->fillRange(words.data(), static_cast<qsizetype>(words.size()));
    const QByteArray bytes(reinterpret_cast<const char*>(words.data()), byteCount);
    return QString::fromLatin1(
        bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}
