#pragma once
// The exception family of the layer: Exception carries the message the
// application shows; EAbort is the silent one.
#include <stdexcept>
#include <string>

class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message) : std::runtime_error(message) {}
  std::string Message() const { return what(); }
};

class EConvertError : public Exception {
 public:
  using Exception::Exception;
};

class EAbort : public Exception {
 public:
  using Exception::Exception;
};

// Raises the silent exception that ends the current handler.
[[noreturn]] inline void Abort() { throw EAbort("Operation aborted"); }

// A list index outside the list.
class EListError : public Exception {
 public:
  using Exception::Exception;
};
class EStringListError : public EListError {
 public:
  using EListError::EListError;
};

// A file that cannot be opened or created.
class EFOpenError : public Exception {
 public:
  using Exception::Exception;
};
class EFCreateError : public Exception {
 public:
  using Exception::Exception;
};

// An operation the control cannot do in its state (focusing a hidden control ...).
class EInvalidOperation : public Exception {
 public:
  using Exception::Exception;
};
