#!/usr/bin/perl
# Tidies a manual page as po4a-translate writes it, in place, so that it
# lints as clean as the English one: a coding line, no blanks at line ends,
# the date of .TH without the \- that hides it from the date parser, and no
# text line longer than the 80 bytes mandoc allows (po4a joins a paragraph
# into long lines). A long line is broken at a blank, preferably after a
# sentence, or, where no blank comes early enough (Chinese has none),
# between two characters with \c, which joins the lines again without a
# space.
#   tidy_page.pl <page>
use strict;
use warnings;
use utf8;

my $limit = 80;
my ($page) = @ARGV;
open(my $in, '<:encoding(UTF-8)', $page) or die "$page: $!\n";
my @lines = <$in>;
close($in);

# mandoc measures a line with each character beyond ASCII written as its
# escape (\[u00FC], \[u1F600]), so that is what counts towards the limit.
sub cost {
  my ($s) = @_;
  my $n = 0;
  $n += ord($_) < 0x80 ? 1 : ord($_) > 0xFFFF ? 10 : 8 for split //, $s;
  return $n;
}

# The place to break $line (an offset into it and whether \c is needed), or
# nothing when no break leaves a first part within the limit. A break
# between two characters of a word (one of them beyond ASCII) takes \c:
# Chinese has no blanks, and a Russian word may alone be over the limit.
sub break_at {
  my ($line) = @_;
  my ($best, $sentence, $joined);
  my $width = 0;
  for my $i (1 .. length($line) - 1) {
    $width += cost(substr($line, $i - 1, 1));
    last if $width > $limit - 2;
    my ($previous, $c) = (substr($line, $i - 1, 1), substr($line, $i, 1));
    my $before = substr($line, 0, $i);
    next if $before =~ /(?<!\\)(\\\\)*\\$/;
    if ($c eq ' ' && $previous ne ' ') {
      $best = $i;
      $sentence = $i if $previous =~ /[.!?;:]/;
    } elsif ($c ne ' ' && $previous ne ' ' && (ord($c) >= 0x80 || ord($previous) >= 0x80)) {
      $joined = $i;
    }
  }
  return ($sentence, 0) if defined $sentence && cost(substr($line, 0, $sentence)) > $limit / 2;
  return ($best, 0) if defined $best && (!defined $joined || cost(substr($line, 0, $best)) > $limit / 2);
  return ($joined, 1) if defined $joined;
  return ($best, 0);
}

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
  while (cost($line) > $limit) {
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
