#pragma once

#include <stdexcept>

/// The game cannot go on. No callback swallows this: it ends the program with its message as the one line shown.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A content file or an asset is wrong, damaged or missing. The message opens with the file, and the line if any.
class ContentError : public FatalError {
public:
    using FatalError::FatalError;
};
