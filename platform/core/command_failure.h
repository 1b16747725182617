#pragma once
// A failure met at run time that ends the command where it arose, silently or with the
// command's own message: a part of a drawing without a scale, a page without paper, a
// window that cannot be built for the data at hand. Command handlers catch this type
// and nothing else, so that any other exception (a name no window has, a procedure not
// wired) is a programming error and reaches the internal-error box.
#include <stdexcept>

namespace ft {

class CommandFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace ft
