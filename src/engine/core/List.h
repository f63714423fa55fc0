#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Error.h"

namespace Engine {

/// A vector that throws on an index that is not there. Walk a copy if the loop's body may change the list.
template <class T>
class List : public std::vector<T> {
    using Base = std::vector<T>;

public:
    using Base::Base;
    List() = default;
    List(Base items) : Base(std::move(items)) {}

    int Count() const { return static_cast<int>(Base::size()); }
    bool HasIndex(std::ptrdiff_t index) const { return static_cast<std::size_t>(index) < Base::size(); }

    decltype(auto) operator[](std::ptrdiff_t index) { return Base::operator[](Checked(index)); }
    decltype(auto) operator[](std::ptrdiff_t index) const { return Base::operator[](Checked(index)); }
    decltype(auto) front() { return (*this)[0]; }
    decltype(auto) front() const { return (*this)[0]; }
    decltype(auto) back() { return (*this)[Count() - 1]; }
    decltype(auto) back() const { return (*this)[Count() - 1]; }
    void pop_back() { RemoveAt(Count() - 1); }

    /// -1 when the value is not in the list.
    template <class U>
    int IndexOf(const U& value) const {
        return FindIndex([&](const T& item) { return item == value; });
    }
    template <class U>
    bool Contains(const U& value) const {
        return IndexOf(value) >= 0;
    }
    template <class Test>
    int FindIndex(Test test) const {
        for (int i = 0; i < Count(); ++i)
            if (test(Base::operator[](i))) return i;
        return -1;
    }
    template <class Test>
    bool Any(Test test) const {
        return FindIndex(test) >= 0;
    }
    /// A copy of the first match, else `T()`: meant for lists of handles.
    template <class Test>
    T Find(Test test) const {
        const int index = FindIndex(test);
        return index < 0 ? T() : (*this)[index];
    }
    template <class Test>
    List Filter(Test test) const {
        List matches;
        for (const T& item : *this)
            if (test(item)) matches.push_back(item);
        return matches;
    }

    void Insert(int index, T value) {
        Base::insert(index == Count() ? Base::end() : Base::begin() + Checked(index), std::move(value));
    }
    void Append(const Base& items) { Base::insert(Base::end(), items.begin(), items.end()); }
    void RemoveAt(int index) { Base::erase(Base::begin() + Checked(index)); }
    /// Removes the first equal item, and tells whether there was one.
    template <class U>
    bool Remove(const U& value) {
        const int index = IndexOf(value);
        if (index >= 0) RemoveAt(index);
        return index >= 0;
    }
    template <class Test>
    int RemoveIf(Test test) {
        return static_cast<int>(std::erase_if(static_cast<Base&>(*this), test));
    }
    /// Equal items keep their order.
    template <class Less = std::less<>>
    void Sort(Less less = {}) {
        std::stable_sort(Base::begin(), Base::end(), less);
    }

private:
    std::size_t Checked(std::ptrdiff_t index) const {
        if (!HasIndex(index)) ThrowBadIndex(index, Base::size());
        return static_cast<std::size_t>(index);
    }
};

} // namespace Engine
