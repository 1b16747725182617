#pragma once
// Bookkeeping of the appended second sample and of composite grain-age data.
namespace ft {
struct Second_File_Info {
};
struct Composite_Info {
};
}  // namespace ft
