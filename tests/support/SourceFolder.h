#pragma once

#include <filesystem>

/// The project's folder, found upward from the test program: the first that holds PART (a file or folder of the
/// sources, such as "content/books"). Tests that read the sources as they stand use it.
std::filesystem::path SourceFolderHolding(const std::filesystem::path& part);
