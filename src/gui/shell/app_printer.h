#pragma once
// The printer the program prints with, chosen in "Printer Setup..." and used by the
// distribution and concordance windows. Created on first use.

class QPrinter;

QPrinter &appPrinter();
