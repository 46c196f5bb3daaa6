#!/usr/bin/perl
# Tidies a manual page as po4a-translate writes it, in place, so that it
# lints as clean as the English one: a coding line, no blanks at line ends,
# the date of .TH without the \- that hides it from the date parser, and no
# text line longer than 80 bytes (po4a joins a paragraph into long lines).
# A long line is broken at a blank, preferably after a sentence, or, in
# Chinese and Japanese text that has no blanks, between two wide characters
# with \c, which joins the lines again without a space.
#   tidy_page.pl <page>
use strict;
use warnings;
use utf8;

my $limit = 80;
my ($page) = @ARGV;
open(my $in, '<:encoding(UTF-8)', $page) or die "$page: $!\n";
my @lines = <$in>;
close($in);

my $wide = qr/[\x{2E80}-\x{9FFF}\x{F900}-\x{FAFF}\x{FF00}-\x{FFEF}]/;
sub bytes { my ($s) = @_; utf8::encode($s); return length($s); }

# The place to break $line (an offset into it and whether \c is needed), or
# nothing when no break leaves a first part within the limit.
sub break_at {
  my ($line) = @_;
  my ($best, $sentence, $joined);
  for my $i (1 .. length($line) - 1) {
    last if bytes(substr($line, 0, $i)) > $limit - 2;
    my $c = substr($line, $i, 1);
    my $before = substr($line, 0, $i);
    if ($c eq ' ' && $before !~ /(?<!\\)(\\\\)*\\$/ && $before !~ / $/) {
      $best = $i;
      $sentence = $i if $before =~ /[.!?;:。]$/;
    } elsif ($c =~ $wide && substr($line, $i - 1, 1) =~ $wide) {
      $joined = $i;
    }
  }
  return ($sentence, 0) if defined $sentence && $sentence > $limit / 2;
  return ($best, 0) if defined $best && (!defined $joined || $best > $joined - 10);
  return ($joined, 1) if defined $joined;
  return;
}

# The coding line tells mandoc and groff's preconv the encoding outright.
my @out = ('.\\" -*- coding: UTF-8 -*-');
my $fill = 1;
my $keep_next = 0;
for my $line (@lines) {
  chomp $line;
  $line =~ s/[ \t]+$//;
  if ($line =~ /^\.TH /) {
    $line =~ s/\\-/-/g;
  }
  if ($line =~ /^[.']/) {
    $fill = 0 if $line =~ /^\.(nf|EX)\b/;
    $fill = 1 if $line =~ /^\.(fi|EE)\b/;
    # The next line is this macro's argument (a tag, a bold word): one line.
    $keep_next = $line =~ /^\.(TP|B|I|BR|BI|IR|RB|RI|IB|SM|SB)\s*$/;
    push @out, $line;
    next;
  }
  if (!$fill || $keep_next) {
    $keep_next = 0;
    push @out, $line;
    next;
  }
  while (bytes($line) > $limit) {
    my ($at, $join) = break_at($line);
    last unless defined $at;
    push @out, substr($line, 0, $at) . ($join ? '\\c' : '');
    $line = substr($line, $at);
    $line =~ s/^ +//;
    # A line that began with a dot or an apostrophe would be read as a request.
    $line = '\\&' . $line if $line =~ /^[.']/;
  }
  push @out, $line;
}
open(my $out, '>:encoding(UTF-8)', $page) or die "$page: $!\n";
print $out map { "$_\n" } @out;
close($out) or die "$page: $!\n";
