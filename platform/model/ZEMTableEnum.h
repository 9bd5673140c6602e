#pragma once
// The table enumerations of the model: the codes of a partition's expected data load and workload.
// The enumerations keep whatever code the repository holds, known or not.

struct ZEMTableEnum {
  // How sure the designer is of the data-load figures; 255 stands for none given.
  enum ConfidenceFactor : unsigned char {
    ConfidenceLow = 0,
    ConfidenceMedium = 1,
    ConfidenceHigh = 2,
    NoConfidenceFactor = 255
  };
  // The period a growth or delete rate is counted over; 0 for none.
  enum Period : char { NoPeriod = 0, Daily = 'D', Weekly = 'W', Monthly = 'M', Quarterly = 'Q' };
  // How many programs use a partition at the same time.
  enum Concurrency : char {
    NoConcurrency = 0,
    ConcurrencyHigh = 'H',
    ConcurrencyLow = 'L',
    ConcurrencyMedium = 'M',
    ConcurrencyNone = 'N'
  };
};
