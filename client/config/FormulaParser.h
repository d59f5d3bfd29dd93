#pragma once

#include "client/core/Client.h"
#include "engine/base/Handle.h"

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace client {

class KzNetObject;

enum class NodeType {
    NODE_TYPE_OP,
    NODE_TYPE_NUM,
    NODE_TYPE_VAR,
    NODE_TYPE_EXPAND_VAR,
    NODE_TYPE_PARAM,
    NODE_TYPE_RANDOM
};

// A token, and then a node of the tree.
struct FormulaNode {
    NodeType type = NodeType::NODE_TYPE_OP;
    // The operator, or an operand's first character.
    char op = ' ';
    float value = 0;
    std::string chValue;
    char from = ' ';
    float sign = 1;
    const FormulaNode* left = nullptr;
    const FormulaNode* right = nullptr;
};

// One formula of + - * / ^, parentheses, numbers and properties: @Name of the self object, #Name of its
// skill, $Name or %Name of the target. Blanks are not allowed, a sign before a parenthesis goes to the first
// operand inside it, and whatever is missing or divided by 0 is 0. So are P1, R[a,b] and L[a,b].
class FormulaParser {
public:
    using Parameters = std::map<std::string, float>;

    static constexpr std::size_t MAX_NODE_LEN = 64;
    static constexpr std::size_t MAX_NODE_COUNT = 256;
    static constexpr std::size_t MAX_PARAM_COUNT = 16;

    FormulaParser() = default;
    FormulaParser(const FormulaParser&) = delete;

    // False for an invalid formula, whose value is 0.
    bool CreateFormulaTree(std::string_view formula);
    float Value() const { return m_root ? ValueNode(*m_root) : 0; }

    // Whichever of these two was called last says where properties come from.
    void SetSelfObj(KzNetObject* obj);
    void SetParameter(Parameters dic);

    void SetTargetObj(KzNetObject* obj);
    void SetSelfSkill(KzNetObject* obj);
    void SetTargetSkill(KzNetObject* /*obj*/) {}

private:
    float ValueNode(const FormulaNode& node) const;
    float Property(const FormulaNode& node) const;
    // P1 to P@ name the slots, which nothing fills.
    float Parameter(const FormulaNode& node) const;

    Handle<KzNetObject> m_selfObj, m_targetObj, m_selfSkillObj;
    Parameters m_parameter;
    bool m_UseParameter = false;
    std::array<float, MAX_PARAM_COUNT> m_param{};
    std::vector<FormulaNode> m_formulaNode;
    const FormulaNode* m_root = nullptr;
};

// The tokens, with signs folded into their operands; none for a text that has a mistake.
std::vector<FormulaNode> ScanNode(std::string_view formula);

} // namespace client
