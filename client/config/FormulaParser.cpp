/*
 * Turns a formula into a tree once and evaluates it as often as asked. CreateFormulaTree takes the
 * tokens from ScanNode and has TreeBuilder link them by operator priority; ValueNode then walks
 * the tree from m_root. The nodes are the elements of m_formulaNode themselves, joined by plain
 * pointers, so that vector must not grow or move its elements while m_root is set.
 */
#include "client/config/FormulaParser.h"

#include "client/net/KzNetObject.h"

#include <cmath>
#include <utility>

namespace client {

namespace {

// An operator on the stack is reduced when its isp is at least the icp of the one coming in.
struct Priority {
    int isp;
    int icp;
};

// Isp above icp groups from the left: 8-3-2 is (8-3)-2, or 3. For ^ it is the other way round, so
// 2^3^2 is 2^9, or 512. An open parenthesis comes in at 8, which reduces nothing, and then waits
// at 1, which no incoming operator can reduce.
Priority PriorityOf(char op)
{
    switch (op) {
    case '+':
    case '-': return {3, 2};
    case '*':
    case '/': return {5, 4};
    case '^': return {6, 7};
    default: return {1, 8};
    }
}

// Links tokens into a tree with a stack of operators and one of operands.
class TreeBuilder {
public:
    bool Add(FormulaNode& token)
    {
        if (token.type != NodeType::NODE_TYPE_OP) {
            m_operands.push_back(&token);
            // An operand of the & kind scans well but makes the whole formula invalid here.
            return token.type != NodeType::NODE_TYPE_EXPAND_VAR;
        }
        if (token.op != ')') {
            const bool reduced = ReduceDownTo(PriorityOf(token.op).icp);
            m_operators.push_back(&token);
            return reduced;
        }
        // An empty pair is dropped like any other, so "2()" is 2 and only "()" alone is left without a value.
        if (!ReduceDownTo(AllOperators) || m_operators.empty())
            return false;
        m_operators.pop_back();
        return true;
    }

    const FormulaNode* Finish()
    {
        // An unclosed parenthesis is still on the stack here, as its isp of 1 is below
        // AllOperators, so "2+(3" fails.
        return ReduceDownTo(AllOperators) && m_operators.empty() && m_operands.size() == 1 ? m_operands[0]
                                                                                           : nullptr;
    }

private:
    // Reduces everything above the nearest open parenthesis.
    static constexpr int AllOperators = 2;

    bool ReduceDownTo(int priority)
    {
        while (!m_operators.empty() && PriorityOf(m_operators.back()->op).isp >= priority) {
            // Catches an operator that lacks an operand, as in "(2+)3".
            if (m_operands.size() < 2)
                return false;
            FormulaNode* node = m_operators.back();
            m_operators.pop_back();
            // The right operand was pushed last, so it comes off first. The node then takes the
            // left one's place: for 8-3 the stack goes from 8, 3 to the single node of the minus.
            node->right = m_operands.back();
            m_operands.pop_back();
            node->left = std::exchange(m_operands.back(), node);
        }
        return true;
    }

    std::vector<FormulaNode*> m_operators;
    std::vector<FormulaNode*> m_operands;
};

float Apply(char op, float left, float right)
{
    switch (op) {
    case '+': return left + right;
    case '-': return left - right;
    case '*': return left * right;
    case '/': return right == 0 ? 0 : left / right;
    default: return std::pow(left, right);
    }
}

} // namespace

bool FormulaParser::CreateFormulaTree(std::string_view formula)
{
    // Cleared first, since the old root points into the vector that the next line replaces. A
    // failed parse thus leaves it null, and Value gives 0.
    m_root = nullptr;
    m_formulaNode = ScanNode(formula);
    TreeBuilder builder;
    for (FormulaNode& token : m_formulaNode)
        if (!builder.Add(token))
            return false;
    m_root = builder.Finish();
    return m_root != nullptr;
}

void FormulaParser::SetSelfObj(KzNetObject* obj)
{
    m_selfObj = obj;
    m_UseParameter = false;
}

void FormulaParser::SetParameter(Parameters dic)
{
    m_parameter = std::move(dic);
    m_UseParameter = true;
}

void FormulaParser::SetTargetObj(KzNetObject* obj)
{
    m_targetObj = obj;
}

void FormulaParser::SetSelfSkill(KzNetObject* obj)
{
    m_selfSkillObj = obj;
}

float FormulaParser::ValueNode(const FormulaNode& node) const
{
    // Only operands carry a sign; that of an operator node is not read.
    if (node.type == NodeType::NODE_TYPE_OP)
        return Apply(node.op, ValueNode(*node.left), ValueNode(*node.right));
    switch (node.type) {
    case NodeType::NODE_TYPE_VAR: return Property(node) * node.sign;
    case NodeType::NODE_TYPE_PARAM: return Parameter(node) * node.sign;
    // Random tokens end up here too, with the value 0 that the scanner left them.
    default: return node.value * node.sign;
    }
}

float FormulaParser::Parameter(const FormulaNode& node) const
{
    // "P1" is slot 0 and "P@" slot 15, by character code. Anything else, such as "P0" or a
    // character of several bytes, is out of range and gives 0.
    const int slot = node.chValue.size() == 2 ? node.chValue[1] - '1' : -1;
    return slot >= 0 && slot < std::ssize(m_param) ? m_param[static_cast<std::size_t>(slot)] : 0;
}

float FormulaParser::Property(const FormulaNode& node) const
{
    const std::string name = node.chValue.substr(1);
    // With parameters the prefix does not matter: @Name and $Name read the same entry.
    if (m_UseParameter)
        return m_parameter.contains(name) ? m_parameter.at(name) : 0;
    const Handle<KzNetObject>& object = node.op == '@'   ? m_selfObj
                                        : node.op == '#' ? m_selfSkillObj
                                                         : m_targetObj;
    return object ? object->GetPropertyUnsafe(name).GetFloat() : 0;
}

} // namespace client
