#pragma once

#include <stdexcept>

// A mistake in a data file: "data/screens/confirm.xml:4: no style "primry"".
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
