#pragma once

#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

// The format of texts that come from data: {0}, {1,-3} (padded to a width, on the right when negative),
// {0:key} and doubled braces for literal ones.
namespace engine {

struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Gives the text of one item from its index and what follows its colon.
using FormatItemSource = std::function<std::string(std::size_t index, std::string_view key)>;

// Both throw FormatError for a malformed format, the second also for an index beyond the arguments.
std::string FormatComposite(std::string_view format, const FormatItemSource& source);
std::string FormatComposite(std::string_view format, std::span<const std::string> arguments);

} // namespace engine
