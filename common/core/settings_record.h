#pragma once
// The content of the settings file.
namespace ft {
struct Settings_Record {
};
}  // namespace ft
