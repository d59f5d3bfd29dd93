/*
 * Cuts a formula into tokens from left to right. ScanNode tracks whether an operand is due, which
 * decides if a plus or minus is a sign or an operator, and leaves the operands to ScanOperand.
 * Whether parentheses match is not checked here but when the tree is built.
 */
#include "client/config/FormulaParser.h"
#include "engine/base/Utf8.h"

#include <optional>
#include <utility>

namespace client {

namespace {

constexpr std::string_view Digits = "0123456789";
constexpr std::string_view NumberCharacters = "0123456789.";
constexpr std::string_view NameCharacters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_0123456789";

bool IsOneOf(char character, std::string_view characters)
{
    return characters.find(character) != characters.npos;
}

std::string_view RunOf(std::string_view characters, std::string_view text)
{
    return text.substr(0, text.find_first_not_of(characters));
}

// Digit by digit in single precision, which can differ from the nearest float.
float NumberValue(std::string_view text)
{
    const std::string_view whole = RunOf(Digits, text);
    float value = 0;
    for (const char digit : whole)
        value = value * 10 + static_cast<float>(digit - '0');
    float weight = 1;
    // Starts behind the dot; without one, it starts past the end and does not run. "12.5" is 12
    // plus 0.1 times 5, and ".5" has an empty whole part.
    for (std::size_t i = whole.size() + 1; i < text.size(); ++i) {
        weight *= 0.1f;
        value += weight * static_cast<float>(text[i] - '0');
    }
    return value;
}

// The operand at the start of the text.
std::optional<FormulaNode> ScanOperand(std::string_view text)
{
    constexpr std::string_view ShortestRandom = "R[0,1]";
    const char first = text.front();
    // The token keeps its full source text, because ScanNode moves on by the length of chValue.
    const auto token = [&](NodeType type, std::size_t length, float value = 0) {
        return FormulaNode{type, first, value, std::string(text.substr(0, length))};
    };

    if (const std::string_view number = RunOf(NumberCharacters, text); !number.empty()) {
        // Equal when there is one dot or none; "1.2.3" has two and is refused.
        if (number.find('.') == number.rfind('.'))
            return token(NodeType::NODE_TYPE_NUM, number.size(), NumberValue(number));
    } else if (IsOneOf(first, "@#$%&")) {
        const std::string_view name = RunOf(NameCharacters, text.substr(1));
        if (!name.empty() && !IsOneOf(name.front(), Digits))
            return token(first == '&' ? NodeType::NODE_TYPE_EXPAND_VAR : NodeType::NODE_TYPE_VAR,
                         1 + name.size());
    } else if (IsOneOf(first, "RL")) {
        // The text itself serves as the character set here, so this asks whether a closing bracket
        // follows anywhere. What stands between the brackets is not examined.
        if (text.size() >= ShortestRandom.size() && text[1] == '[' && IsOneOf(']', text))
            return token(NodeType::NODE_TYPE_RANDOM, text.find(']') + 1);
    } else if (first == 'P' && text.size() > 1) {
        std::size_t end = 1;
        Utf8::Next(text, end);
        return token(NodeType::NODE_TYPE_PARAM, end);
    }
    return std::nullopt;
}

} // namespace

std::vector<FormulaNode> ScanNode(std::string_view formula)
{
    std::vector<FormulaNode> tokens;
    bool operandExpected = true;
    float sign = 1;
    while (!formula.empty()) {
        const char next = formula.front();
        std::size_t length = 1;
        if (IsOneOf(next, "()")) {
            // Operators and parentheses share the default type. A parenthesis changes neither the
            // pending sign nor what is expected next, so -(2+3) is read as -2+3, which is 1.
            tokens.push_back({.op = next});
        } else if (!operandExpected) {
            if (!IsOneOf(next, "+-*/^"))
                return {};
            tokens.push_back({.op = next});
            operandExpected = true;
        } else if (IsOneOf(next, "+-")) {
            // Signs add up: in "3--2" the first minus is the operator and the second the sign,
            // which gives 5.
            sign = next == '-' ? -sign : sign;
        } else {
            std::optional<FormulaNode> operand = ScanOperand(formula);
            if (!operand || operand->chValue.size() > FormulaParser::MAX_NODE_LEN)
                return {};
            length = operand->chValue.size();
            // Taking the sign also resets it, or it would carry over to the next operand.
            operand->sign = std::exchange(sign, 1);
            tokens.push_back(std::move(*operand));
            operandExpected = false;
        }
        formula.remove_prefix(length);
    }
    // An operand is still due after "2+", after signs alone and for the empty text. At most 255
    // tokens pass, which also bounds how deep ValueNode recurses.
    if (operandExpected || tokens.size() >= FormulaParser::MAX_NODE_COUNT)
        return {};
    return tokens;
}

} // namespace client
