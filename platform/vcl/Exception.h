#pragma once
// The exception family of the layer: Exception carries the message the
// application shows; EAbort is the silent one.
#include <stdexcept>
#include <string>

#include "platform/vcl/Export.h"

class VCL_API Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message) : std::runtime_error(message) {}
  std::string Message() const { return what(); }
};

class VCL_API EConvertError : public Exception {
 public:
  using Exception::Exception;
};

class VCL_API EAbort : public Exception {
 public:
  using Exception::Exception;
};

// Raises the silent exception that ends the current handler.
[[noreturn]] inline void Abort() { throw EAbort("Operation aborted"); }

// A list index outside the list.
class VCL_API EListError : public Exception {
 public:
  using Exception::Exception;
};
class VCL_API EStringListError : public EListError {
 public:
  using EListError::EListError;
};

// A file that cannot be opened or created.
class VCL_API EFOpenError : public Exception {
 public:
  using Exception::Exception;
};
class VCL_API EFCreateError : public Exception {
 public:
  using Exception::Exception;
};

// An operation the control cannot do in its state (focusing a hidden control ...).
class VCL_API EInvalidOperation : public Exception {
 public:
  using Exception::Exception;
};
