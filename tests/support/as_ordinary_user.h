#pragma once
// Root writes wherever it likes: a save into a read-only folder is tried with the rights
// of an ordinary user for as long as this lives.
#include <QtGlobal>
#include <unistd.h>

namespace ft::testing_support {

struct AsOrdinaryUser {
    bool dropped = false;
    AsOrdinaryUser() {
        if (::geteuid() == 0) dropped = ::seteuid(65534) == 0;
    }
    ~AsOrdinaryUser() {
        if (dropped && ::seteuid(0) != 0) qFatal("cannot get root's rights back");
    }
    AsOrdinaryUser(const AsOrdinaryUser&) = delete;
    AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;
};

}  // namespace ft::testing_support
