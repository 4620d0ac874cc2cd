#include "setup/sample/dossier.h"

#include "setup/sample/names.h"

namespace riri::sample {
namespace {

using Change = Person::Change;

struct Schooling {
    const char* education;
    const char* school;
    const char* degree;
    bool has_specialty;
    int finished_at_age;
};

constexpr Schooling workers_schooling[] = {
    {"初中", "市第三中学", nullptr, false, 15},
    {"高中", "市第三中学", nullptr, false, 18},
    {"中专", "青禾技工学校", nullptr, true, 19},
    {"大专", "江北工学院", nullptr, true, 21},
};
constexpr Schooling staff_schooling[] = {
    {"大专", "南岭财经学院", nullptr, true, 21},
    {"本科", "江北工学院", "学士", true, 22},
    {"本科", "东川大学", "学士", true, 22},
    {"研究生", "东川大学", "硕士", true, 25},
};

/// Gathers the employee row and the records side by side, so that each fact is decided once for both.
class Dossier {
public:
    Dossier(Company& company, const Person& person)
        : company_(company), dice_(company.dice), person_(person) {
        add_personal_data();
        add_employment();
        add_schooling();
        add_contract();
        add_rank();
        add_office();
        add_wages();
        add_career();
        add_family();
        add_events();
    }

    /// Returns the employee's id.
    QString write() {
        const QString id = company_.rows.add_record("hr_emp", std::move(employee_));
        for (auto& [table, fields] : records_) {
            fields.push_back({"emp_id", id});
            company_.rows.add_record(table, std::move(fields));
        }
        return id;
    }

private:
    void note(const RowWriter::Fields& fields) {
        employee_.insert(employee_.end(), fields.begin(), fields.end());
    }
    void record(std::string_view table, RowWriter::Fields fields) {
        records_.emplace_back(table, std::move(fields));
    }
    QString usual_code(const QString& kind, int exceptions) {
        return dice_.mostly_first(company_.code_ids[kind], exceptions);
    }

    bool is_worker() const { return person_.station->title.isEmpty(); }
    bool has_gone() const { return person_.is_retired() || person_.change == Change::Resigned; }
    QDate last_day() const { return has_gone() ? person_.changed : company_.this_month(); }
    QDate day_in_service() { return dice_.day_between(person_.joined, last_day()); }

    void add_personal_data() {
        note({{"emp_num", person_.number},
              {"name", person_.name},
              {"sex_flg", person_.female ? "F" : "M"},
              {"birth_dt", person_.born},
              {"age", company_.options.today.year() - person_.born.year()},
              {"idcard_num", identity_card_number(dice_, person_.born, person_.female)},
              {"nationality_id", usual_code("NATION", 10)},
              {"native_place", dice_.pick(company_.code_names["NATIVE"])},
              {"polity_id", usual_code("POLITY", 3)},
              {"register_cd", usual_code("REGISTER_CD", 3)},
              {"register_addr", dice_.pick(company_.code_names["REGISTER_ADDR"])},
              {"health_cd", usual_code("HEALTH", 8)},
              {"home_addr", street_address(dice_)},
              {"work_ph_num", "8600" + dice_.digits(4)},
              {"mobile_ph_num", "1000000" + dice_.digits(4)},
              {"email_addr", person_.number + "@example.com"}});
    }

    void add_employment() {
        const bool resigned = person_.change == Change::Resigned;
        const QDate arrived = person_.change == Change::Transferred ? person_.changed : person_.joined;
        note({{"emp_status_id", company_.code_id("EMP_STATUS", resigned     ? "离职"
                                                               : has_gone() ? "退休"
                                                                            : "在岗")},
              {"work_dt", person_.started_work},
              {"jion_dt", arrived},
              {"work_flg", resigned || person_.pension_stopped ? "N" : "Y"}});
        if (person_.unit)
            note({{"org_unit_id", person_.unit->id},
                  {"emp_type_id", person_.station->category_id},
                  {"station_id", person_.station->id},
                  {"station_dt", arrived}});
    }

    void add_schooling() {
        const Schooling schooling = dice_.pick(is_worker() ? workers_schooling : staff_schooling);
        const bool graduate = schooling.degree != nullptr;
        RowWriter::Fields facts = {
            {"education_id", company_.code_id("EDUCATION", schooling.education)},
            {"degree_id", graduate ? company_.code_id("DEGREE", schooling.degree) : Value()},
            {"language_id", graduate ? usual_code("LANGUAGE", 5) : Value()},
            {"level_id", graduate ? dice_.pick(company_.code_names["LEVEL"]) : Value()},
            {"graduate_dt", QDate(person_.born.year() + schooling.finished_at_age, 7, 1)}};
        note(facts);
        note({{"school_id", schooling.school}});

        if (schooling.has_specialty) {
            const QStringList& specialties = company_.code_ids["SPECIALTY"];
            const int place = dice_.between(1, is_worker() ? 3 : specialties.size());
            note({{"specialty_id", specialties[place - 1]}});
            facts.push_back({"attrib_02", item_code(place)});
        }
        facts.insert(facts.end(), {{"school_name", schooling.school}, {"papers_num", dice_.digits(10)}});
        record("hr_emp_education", std::move(facts));
    }

    /// Contracts are renewed every few years, until the tenth year brings one without an end.
    void add_contract() {
        constexpr int term = 5;
        const QDate tenth_year = person_.joined.addYears(2 * term);
        const bool permanent = tenth_year <= last_day();
        const bool renewed = person_.joined.addYears(term) <= last_day();
        const QDate start = permanent ? tenth_year : person_.joined.addYears(renewed ? term : 0);

        RowWriter::Fields facts = {
            {"contract_type_id", company_.code_id("CONTRACT_TYPE", permanent ? "无固定期限" : "固定期限")},
            {"contract_period", permanent ? Value() : term},
            {"sign_dt", start}};
        note(facts);
        note({{"attrib_04", company_.units.front().id}, {"attrib_13", is_worker() ? "N" : "Y"}});
        facts.insert(facts.end(), {{"org_unit_id", person_.first_unit->id},
                                   {"staton_id", person_.station->id},
                                   {"start_dt", start},
                                   {"end_dt", permanent ? Value() : start.addYears(term).addDays(-1)},
                                   {"current_flag", has_gone() ? "N" : "Y"},
                                   {"attrib_13", "N"},
                                   {"attrib_14", is_worker() ? "N" : "Y"}});
        record("hr_emp_contract", std::move(facts));
    }

    /// A skill grade or a professional title, rising with the wage grade.
    void add_rank() {
        if (is_worker()) {
            note({{"skill_id", company_.code_ids["SKILL"][(person_.wage_grade - 1) / 2]}});
            return;
        }
        const QString prefix = person_.wage_grade <= 3 ? "助理" : person_.wage_grade <= 7 ? "" : "高级";
        const QString title_id = company_.code_id("DUTY", prefix + person_.station->title);
        const QDate awarded = day_in_service();
        note({{"duty_id", title_id}, {"duty_dt", awarded}, {"hire_dt", awarded}});
        record("hr_emp_duty", {{"duty_id", title_id},
                               {"end_dt", awarded},
                               {"start_dt", awarded},
                               {"current_flg", "Y"},
                               {"attrib_04", "市职称评审委员会"}});
    }

    const char* office_of_head() const {
        if (person_.unit == &company_.units.front())
            return "总经理";
        if (person_.unit->full_name.endsWith("厂"))
            return "厂长";
        return person_.unit->trade == Trade::Sales ? "经理" : "主任";
    }

    void add_office() {
        const bool foreman = is_worker() && !has_gone() && dice_.one_in(10);
        if (!person_.heads_unit && !foreman)
            return;
        const QString office_id = company_.code_id("POSITION", foreman ? "班组长" : office_of_head());
        const QDate appointed = day_in_service();
        note({{"postn_id", office_id}, {"postn_dt", appointed}});
        record("hr_emp_postn", {{"postn_id", office_id}, {"start_dt", appointed}, {"current_flg", "Y"}});

        if (person_.heads_unit) {
            const QDate departure = dice_.day_between(appointed, last_day()).addDays(-10);
            record("hr_emp_abroad", {{"postn_id", office_id},
                                     {"start_dt", departure},
                                     {"end_dt", departure.addDays(9)},
                                     {"cost", 100 * dice_.between(180, 360)},
                                     {"reason_desc", "设备考察"},
                                     {"desc_text", dice_.one_in(2) ? "德国" : "日本"}});
        }
    }

    /// The present wages were set before the first of the stored runs, or on joining.
    void add_wages() {
        const QDate review(company_.first_month_paid().year(), 1, 1);
        const QDate since = std::clamp(review, person_.joined, last_day());
        RowWriter::Fields facts = {{"wage_level_id", company_.code_ids["WAGE_LEVEL"][person_.wage_grade - 1]},
                                   {"level_wage", person_.grade_wage()},
                                   {"station_wage", person_.station_wage}};
        note(facts);
        facts.insert(facts.end(), {{"swap_dt", since},
                                   {"swap_cause", since == person_.joined ? "入职定级" : "年度调资"},
                                   {"approve_unit", "人力资源部"}});
        record("hr_emp_payroll_variation", std::move(facts));
    }

    void add_career() {
        if (person_.joined < person_.started_work.addYears(1))
            return;
        constexpr const char* employers[] = {"江北农机厂", "东川电机厂", "南岭物资公司", "滨河仪表厂"};
        record("hr_emp_resume", {{"start_dt", person_.started_work},
                                 {"end_dt", person_.joined.addDays(-1)},
                                 {"unit_name", dice_.pick(employers)},
                                 {"motif", person_.heads_unit ? QString("科员") : person_.station->name},
                                 {"evidence_name", person_name(dice_, false)}});
    }

    void add_family() {
        const bool married = !dice_.one_in(5);
        note({{"marital_cd", company_.code_id("MARITALL", married ? "已婚" : "未婚")}});
        if (married)
            record("hr_emp_relation", {{"name", person_name(dice_, !person_.female)},
                                       {"sex_flg", person_.female ? "M" : "F"},
                                       {"birth_dt", person_.born.addDays(dice_.between(-1000, 1000))},
                                       {"epithet", person_.female ? "丈夫" : "妻子"},
                                       {"nation_id", usual_code("NATION", 10)},
                                       {"polity_id", usual_code("POLITY", 3)}});
    }

    void add_events() {
        if (dice_.one_in(8)) {
            const bool reward = !dice_.one_in(4);
            const QDate day = day_in_service();
            const Unit* unit = person_.unit_on(day);
            record("hr_emp_ep", {{"ep_dt", day},
                                 {"unit_name", (unit ? unit : person_.first_unit)->id},
                                 {"type_cd", reward ? "奖励" : "处分"},
                                 {"reason", reward ? "工作成绩突出" : "违反操作规程"},
                                 {"result", reward ? "先进工作者" : "警告"}});
        }
        if (dice_.one_in(15))
            record("hr_emp_variation", {{"variation_dt", day_in_service()},
                                        {"reason_desc", "迁居"},
                                        {"result_desc", "家庭住址变更"},
                                        {"datum_name", "户口簿复印件"}});
    }

    Company& company_;
    Dice& dice_;
    const Person& person_;
    RowWriter::Fields employee_;
    std::vector<std::pair<std::string_view, RowWriter::Fields>> records_;
};

} // namespace

void write_dossier(Company& company, Person& person) {
    person.id = Dossier(company, person).write();
}

} // namespace riri::sample
