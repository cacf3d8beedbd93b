// Stored calls: a call that takes one argument and gives a result, bound
// either to a member function of an object or to a free function, behind
// one abstract interface per signature. The hatch loop builder holds its
// posting, erasing, opening, closing and hatch-settings steps this way, so
// that a command can put its own behaviour in.
#pragma once

template <class R, class A>
class Invoker {
 public:
  virtual R invoke(A argument) = 0;
  virtual ~Invoker() = default;
};

template <class T, class R, class A>
class InvokerImp : public Invoker<R, A> {
 public:
  typedef R (T::*Member)(A);
  InvokerImp(T* object, Member member) : m_object(object), m_member(member) {}
  R invoke(A argument) override { return (m_object->*m_member)(argument); }

 private:
  T* m_object;
  Member m_member;
};

template <class R, class A>
class InvokerImp2 : public Invoker<R, A> {
 public:
  typedef R (*Function)(A);
  explicit InvokerImp2(Function function) : m_function(function) {}
  R invoke(A argument) override { return m_function(argument); }

 private:
  Function m_function;
};
