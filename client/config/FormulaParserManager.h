#pragma once

#include "client/config/FormulaParser.h"

namespace client {

// Parses each formula once. An invalid one is worth 0. Every formula remembers the objects or values of its
// last evaluation, and uses them again wherever a call names none.
class FormulaParserManager {
public:
    // A formula has fewer characters than this.
    static constexpr std::size_t MAX_FORMULA_LEN = 256;
    static constexpr std::size_t MAX_NODE_LEN = FormulaParser::MAX_NODE_LEN;
    static constexpr std::size_t MAX_NODE_COUNT = FormulaParser::MAX_NODE_COUNT;
    static constexpr std::size_t MAX_PARAM_COUNT = FormulaParser::MAX_PARAM_COUNT;

    static FormulaParserManager& Instance();

    // Only checks the length.
    static bool CheckFormula(std::string_view formula);
    // False when the formula is invalid or already known.
    bool RegistFormula(const std::string& formula);

    // The forms that take a self object give 0 without one.
    float CalcFormula(KzNetObject* obj, const std::string& formula, KzNetObject* skillObj = nullptr);
    float CalcFormula(const FormulaParser::Parameters& dic, const std::string& formula);
    float CalcFormula(const std::string& formula);
    float CalcSkillFormula(KzNetObject* self, KzNetObject* selfSkill, KzNetObject* target,
                           KzNetObject* targetSkill, const std::string& formula);

private:
    // Null for an invalid formula.
    FormulaParser* ParserOf(const std::string& formula);

    std::map<std::string, FormulaParser> m_formulaParser;
};

} // namespace client
