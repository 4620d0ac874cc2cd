#pragma once

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <source_location>
#include <stdexcept>

namespace riri {

/// An error that ends the running script and reaches the application's `systemerror`.
class ScriptError : public std::runtime_error {
public:
    explicit ScriptError(const QString& text, std::source_location where = std::source_location::current())
        : std::runtime_error(text.toStdString()), line(static_cast<int>(where.line())) {}
    int line;
};

/// Runs code that Qt called. An error ends it and raises `systemerror`; the result is then false.
bool run_script(const std::function<void()>& script);

/// Whatever has events: a window, a control, a menu item, the application.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// The name it was placed under; otherwise the name of its class.
    QString ClassName() const;
    /// False once its window has closed.
    bool is_alive() const { return *alive_; }

    /// Raises the event of that name, in any case, with empty arguments. False if there is none.
    bool TriggerEvent(const QString& event);
    /// Queues the event behind those already posted. It is dropped if this object is closed by then.
    void PostEvent(const QString& event);
    void Post(std::function<void()> script);
    /// Gives a name to a script, for events that come from a table. Others use `RIRI_EVENT`.
    void declare_event(const QString& event, std::function<void()> script);

protected:
    void set_name(QString name) { name_ = std::move(name); }
    void retire() { *alive_ = false; }
    /// The window or menu that an error in this object's scripts is reported under.
    virtual const Object& outermost() const { return *this; }

private:
    template <class>
    friend class Ref;
    friend class RunningEvent;

    QString name_;
    std::shared_ptr<bool> alive_;
    std::map<QString, std::function<void()>> events_;
};

/// A reference that tests false once its object is closed or gone. Using it then is a `ScriptError`.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : object_(object), alive_(object ? static_cast<const Object*>(object)->alive_ : nullptr) {}
    template <std::derived_from<T> Derived>
    Ref(const Ref<Derived>& other) : Ref(other.get()) {}

    T* get() const { return alive_ && *alive_ ? object_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!get())
            throw ScriptError("引用的对象不存在或已经关闭");
        return *object_;
    }
    /// Invalid if the object is of another class.
    template <class Other>
    Ref<Other> as() const {
        return dynamic_cast<Other*>(get());
    }
    friend bool operator==(const Ref& left, const Ref& right) { return left.get() == right.get(); }

private:
    T* object_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

/// Marks an event as running: closed windows outlive it, and an error that leaves it is traced to it.
class RunningEvent {
public:
    RunningEvent(const Object& object, const char* event);
    RunningEvent(const RunningEvent&) = delete;
    ~RunningEvent();

private:
    Ref<const Object> object_;
    const char* event_;
    int errors_in_flight_;
};

template <class Signature>
class Event;

/// One event of one object: the virtual function of its class, and the scripts attached to it.
///
///     pb_add.on_clicked.extend(this, &w_example::pb_add_clicked);
///     dw_grid.on_itemchanged.replace([this](Row row, ...) { ...; return dw_grid.itemchanged(row, ...); });
///
/// A script takes all the event's arguments or none. If it returns nothing, the result so far stands.
/// `on_clicked()` raises the event; `clicked()` runs the script of the class alone.
template <class Result, class... Args>
class Event<Result(Args...)> {
public:
    template <class Owner, class Function>
    Event(Owner* owner, const char* name, Function function)
        : owner_(owner), name_(name),
          script_([owner, function](Args... args) { return std::invoke(function, owner, args...); }) {
        if constexpr ((std::is_default_constructible_v<std::decay_t<Args>> && ...))
            owner_->declare_event(name, [this] { raise_with(std::decay_t<Args>{}...); });
    }
    Event(const Event&) = delete;

    /// Attaches a script that runs after those already there, and can read their `result()`.
    template <class Script>
    void extend(Script script) {
        script_ = [this, earlier = std::move(script_), script](Args... args) -> Result {
            if constexpr (std::is_void_v<Result>) {
                earlier(args...);
                if (owner_->is_alive())
                    call(script, args...);
            } else {
                Result so_far = result_ = earlier(args...);
                return owner_->is_alive() ? result_of(script, so_far, args...) : so_far;
            }
        };
    }
    /// Attaches a script that runs instead of those already there.
    template <class Script>
    void replace(Script script) {
        script_ = [](Args...) { return Result(); };
        extend(std::move(script));
    }
    template <class Holder, class Member>
    void extend(Holder* holder, Member member) {
        extend(std::bind_front(member, holder));
    }
    template <class Holder, class Member>
    void replace(Holder* holder, Member member) {
        replace(std::bind_front(member, holder));
    }
    /// In an extending script: what the scripts before it returned.
    Result result() const { return static_cast<Result>(result_); }

    /// Raises the event at once. An error goes on to end the calling script as well.
    Result operator()(Args... args) const {
        const RunningEvent running(*owner_, name_);
        return script_(args...);
    }
    /// Queues the event with copies of its arguments.
    void post(Args... args) const {
        owner_->Post([this, args...] { raise_with(args...); });
    }
    /// Raises the event from code that Qt called. After an error, or on a closed object, the result is 0.
    Result guarded(Args... args) const {
        if constexpr (std::is_void_v<Result>) {
            if (owner_->is_alive())
                run_script([&] { (*this)(args...); });
        } else {
            Result result{};
            if (owner_->is_alive())
                run_script([&] { result = (*this)(args...); });
            return result;
        }
    }

private:
    using Kept = std::conditional_t<std::is_void_v<Result>, int, Result>;

    void raise_with(std::decay_t<Args>... args) const { (*this)(args...); }

    template <class Script>
    static auto call(const Script& script, [[maybe_unused]] Args&... args) {
        if constexpr (std::is_invocable_v<const Script&, Args&...>)
            return script(args...);
        else
            return script();
    }
    template <class Script>
    static Kept result_of(const Script& script, const Kept& so_far, Args&... args) {
        if constexpr (std::is_void_v<decltype(call(script, args...))>) {
            call(script, args...);
            return so_far;
        } else {
            return call(script, args...);
        }
    }

    Object* owner_;
    const char* name_;
    std::function<Result(Args...)> script_;
    Kept result_{};
};

/// An event whose result tells whether it failed, so that raising it and dropping the result is a warning.
template <class Signature>
class CheckedEvent;

template <class Result, class... Args>
class CheckedEvent<Result(Args...)> : public Event<Result(Args...)> {
public:
    using Event<Result(Args...)>::Event;

    [[nodiscard]] Result operator()(Args... args) const {
        return Event<Result(Args...)>::operator()(args...);
    }
};

template <class Class, class Result, class... Args>
Event<Result(Args...)> event_for(Result (Class::*)(Args...));
template <class Class, class Result, class... Args>
CheckedEvent<Result(Args...)> checked_event_for(Result (Class::*)(Args...));

/// After the declaration of the virtual function `name`, makes it an event: adds the member `on_<name>`,
/// and lets it be triggered and posted by name. Descendants only override the function.
#define RIRI_EVENT(Class, name)                                                                              \
    decltype(::riri::event_for(&Class::name)) on_##name {                                                    \
        this, #name, &Class::name                                                                            \
    }

/// `RIRI_EVENT` for a `[[nodiscard]]` function, whose `on_<name>()` must not be dropped either.
#define RIRI_CHECKED_EVENT(Class, name)                                                                      \
    decltype(::riri::checked_event_for(&Class::name)) on_##name {                                            \
        this, #name, &Class::name                                                                            \
    }

} // namespace riri
