#pragma once
// A content file that cannot be used: unreadable, not JSON, or a field missing, of the wrong type or out of
// range. The message names the file and the field: "content/upgrades.json: playerSpeeds[3].speed: expected
// a number". Thrown while content loads at start-up, so play never meets broken data.

#include <stdexcept>

class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
