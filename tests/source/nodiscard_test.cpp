/*
 * Searches the sources for virtual methods marked `[[nodiscard]]` and reports overrides that leave
 * the mark out, because C++ does not pass the attribute on to an override. `checked_steps`
 * collects the names, and `unchecked_overrides` compares the declarations of all given files with
 * them. Both work by pattern on `code`, so samples inside comments and strings do not count. Two
 * tests try this on small made-up files, and the last runs it on the project.
 */
#include "source/source_tree.h"

#include <QRegularExpression>
#include <QSet>

#include <gmock/gmock.h>

namespace riri::source {
namespace {

/// The steps declared in these files whose result must be used: `[[nodiscard]] virtual`, and not `void`.
QSet<QString> checked_steps(const std::vector<File>& ancestors) {
    static const QRegularExpression step(R"(\[\[nodiscard\]\]\s+virtual\s+([\w:<>]+)\s+(\w+)\s*\()");
    // Names alone are kept, without class or parameters, so an override is matched by name
    // whichever class it derives from.
    QSet<QString> names;
    for (const File& file : ancestors)
        for (const auto& match : step.globalMatch(file.code))
            if (match.captured(1) != "void")
                names.insert(match.captured(2));
    return names;
}

/// "path:line name" for each override of one of the steps that does not say `[[nodiscard]]` itself.
QStringList unchecked_overrides(const std::vector<File>& files, const QSet<QString>& steps) {
    // Group 1 is the attribute, 2 the return type and 3 the name. The search takes the leftmost
    // match, so an attribute standing before the type is always captured, and an empty group 1
    // means there is none. The parameters may run over several lines but not past a semicolon or
    // brace, which keeps a match within one declaration. The closing `override` or `final` is what
    // tells an override from a first declaration.
    static const QRegularExpression declaration(
        R"((\[\[nodiscard\]\]\s+)?(?:virtual\s+)?([\w:<>]+)\s+(\w+)\s*\([^;{}]*\)\s*(?:const\s*)?)"
        R"((?:noexcept\s*)?(?:override|final)\b)");
    QStringList offences;
    // A `void` override is passed over even if its name is in the set, as it has no result to
    // lose. The line reported is that of the name, not of the attribute or parameters.
    for (const File& file : files)
        for (const auto& match : declaration.globalMatch(file.code))
            if (match.captured(1).isEmpty() && match.captured(2) != "void" &&
                steps.contains(match.captured(3)))
                offences << QStringLiteral("%1:%2 %3")
                                .arg(file.path)
                                .arg(file.line_of(match.capturedStart(3)))
                                .arg(match.captured(3));
    return offences;
}

/// The overrides in these files that drop `[[nodiscard]]` from a step declared in any of them below src, in
/// a module as much as in the shared libraries.
QStringList unchecked_overrides(const std::vector<File>& files) {
    // Only files below `src` supply the names, but all the files are searched for overrides. A
    // test window that overrides a step from `src` is therefore reported, while a step declared in
    // a test binds nobody.
    std::vector<File> declaring;
    std::ranges::copy_if(files, std::back_inserter(declaring),
                         [](const File& file) { return file.path.startsWith("src/"); });
    return unchecked_overrides(files, checked_steps(declaring));
}

// The default path lies outside `src`, so the one-argument overload would find no steps in such a
// file. The first test therefore passes its set of steps itself.
File file_of(const QString& text, const QString& path = "a.h") {
    return {path, text, code_of(text)};
}

TEST(NodiscardSteps, AnOverrideOfACheckedStepMustSayItAgain) {
    const std::vector<File> ancestors{file_of("class base {\n"
                                              "    [[nodiscard]] virtual int ue_save() { return 1; }\n"
                                              "    [[nodiscard]] virtual int check(const QString& column);\n"
                                              "    virtual int ue_restore() { return 1; }\n"
                                              "    [[nodiscard]] virtual void only_void() {}\n"
                                              "};\n")};
    const QSet<QString> steps = checked_steps(ancestors);
    // `ue_restore` is left out because it lacks the attribute, and `only_void` because it returns
    // nothing.
    EXPECT_EQ(steps, (QSet<QString>{"ue_save", "check"}));

    const struct {
        const char* text;
        QStringList offences;
    } cases[] = {
        {"    [[nodiscard]] int ue_save() override;", {}},
        {"    int ue_restore() override;", {}},
        {"    void check() override {}", {}},
        {"    int ue_save() override;", {"a.h:1 ue_save"}},
        {"    virtual int ue_save() final { return 1; }", {"a.h:1 ue_save"}},
        {"\n    int check(const QString& column,\n              int bytes) const override;", {"a.h:2 check"}},
        {"    // int ue_save() override;\n    /* int check() override; */", {}},
        {"    auto text = \"int ue_save() override;\";", {}},
    };
    for (const auto& [text, offences] : cases)
        EXPECT_EQ(unchecked_overrides({file_of(text)}, steps), offences) << text;
}

TEST(NodiscardSteps, AStepDeclaredAnywhereInTheSourcesIsCheckedWhereverItIsOverridden) {
    const QString step = "    [[nodiscard]] virtual int carry_into_employee();\n";
    const QString dropped = "    int carry_into_employee() override { return 1; }\n";
    const QString kept = "    [[nodiscard]] int carry_into_employee() override;\n";
    const struct {
        std::vector<File> files;
        QStringList offences;
    } cases[] = {
        {{file_of(step, "src/framework/sheets/w_cm_sheet.h"), file_of(dropped, "src/codes/org/w_cd_org.cpp")},
         {"src/codes/org/w_cd_org.cpp:1 carry_into_employee"}},
        {{file_of(step, "src/employees/records/w_hr_emp_base.h"),
          file_of(dropped, "src/employees/history/w_hr_emp_education.cpp"),
          file_of(kept, "src/employees/movements/w_hr_emp_swap.h")},
         {"src/employees/history/w_hr_emp_education.cpp:1 carry_into_employee"}},
        {{file_of("class w_local {\n" + step + "};\nclass w_other : w_local {\n" + dropped + "};\n",
                  "src/payroll/bank_list/w_pr_bank_list.cpp")},
         {"src/payroll/bank_list/w_pr_bank_list.cpp:5 carry_into_employee"}},
        {{file_of(step, "src/runtime/ui/window.h"), file_of(dropped, "tests/windows/frame_test.cpp")},
         {"tests/windows/frame_test.cpp:1 carry_into_employee"}},
        {{file_of(step, "src/employees/records/w_hr_emp_base.h"), file_of(kept, "src/retirees/a.h")}, {}},
    };
    for (const auto& [files, offences] : cases)
        EXPECT_EQ(unchecked_overrides(files), offences) << files.front().path.toStdString();
}

TEST(NodiscardSteps, EveryOverrideInTheProjectKeepsTheStepsResult) {
    const std::vector<File> files = files_below({"src", "tests", "bench"});
    // Guards against an empty success: if the folders were not found or the pattern stopped
    // matching, there would be no steps and so no offences, and the check below would pass without
    // having looked at anything. `ASSERT` ends the test here instead.
    ASSERT_THAT(checked_steps(files),
                testing::IsSupersetOf({"ue_save", "check_before_save", "ue_check_value", "ue_presave"}));
    EXPECT_THAT(unchecked_overrides(files), testing::IsEmpty())
        << "an override of a step whose result must be used drops [[nodiscard]]";
}

} // namespace
} // namespace riri::source
