#pragma once

#include <QString>

// Unguessable texts for the demo service's tokens and codes, from the system's secure random source.
class RandomText {
public:
    // byteCount random bytes, base64url-encoded without padding.
    static QString base64Url(int byteCount);
};
