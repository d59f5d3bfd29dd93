/*
 * Keeps one parser for each valid formula text and evaluates through it. The Calc functions get it
 * from ParserOf, which parses on first use, then set the sources they were given and ask for the
 * value. Since the parser is shared by all callers of the same text, setting and evaluating must
 * not be interleaved with another call.
 */
#include "client/config/FormulaParserManager.h"

#include "engine/base/Utf8.h"

namespace client {

FormulaParserManager& FormulaParserManager::Instance()
{
    static FormulaParserManager instance;
    return instance;
}

bool FormulaParserManager::CheckFormula(std::string_view formula)
{
    return !formula.empty() && Utf8::Length16(formula) < MAX_FORMULA_LEN;
}

bool FormulaParserManager::RegistFormula(const std::string& formula)
{
    if (m_formulaParser.contains(formula) || !CheckFormula(formula))
        return false;
    // Built inside the map, as a parser cannot be copied. An invalid one is taken out again, so
    // its text is parsed anew at every call.
    if (m_formulaParser[formula].CreateFormulaTree(formula))
        return true;
    m_formulaParser.erase(formula);
    return false;
}

float FormulaParserManager::CalcFormula(KzNetObject* obj, const std::string& formula, KzNetObject* skillObj)
{
    FormulaParser* parser = obj ? ParserOf(formula) : nullptr;
    if (!parser)
        return 0;
    parser->SetSelfObj(obj);
    if (skillObj)
        parser->SetSelfSkill(skillObj);
    return parser->Value();
}

float FormulaParserManager::CalcFormula(const FormulaParser::Parameters& dic, const std::string& formula)
{
    FormulaParser* parser = ParserOf(formula);
    if (!parser)
        return 0;
    parser->SetParameter(dic);
    return parser->Value();
}

float FormulaParserManager::CalcFormula(const std::string& formula)
{
    const FormulaParser* parser = ParserOf(formula);
    return parser ? parser->Value() : 0;
}

float FormulaParserManager::CalcSkillFormula(KzNetObject* self, KzNetObject* selfSkill, KzNetObject* target,
                                             KzNetObject* targetSkill, const std::string& formula)
{
    FormulaParser* parser = self ? ParserOf(formula) : nullptr;
    if (!parser)
        return 0;
    // Unlike CalcFormula, this also passes on a null skill or target, which clears the earlier one
    // and makes its properties 0.
    parser->SetSelfObj(self);
    parser->SetSelfSkill(selfSkill);
    parser->SetTargetObj(target);
    parser->SetTargetSkill(targetSkill);
    return parser->Value();
}

FormulaParser* FormulaParserManager::ParserOf(const std::string& formula)
{
    // The result is ignored because false also means already known; the lookup below tells the two
    // apart.
    RegistFormula(formula);
    const auto found = m_formulaParser.find(formula);
    return found == m_formulaParser.end() ? nullptr : &found->second;
}

} // namespace client
