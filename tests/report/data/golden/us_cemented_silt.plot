    3    1    0
    1                                                                                                   Line 2 : Total number of sections
    1                                                                                                   Line 3e : Number of axial thrusts for elastic section
  150            0.0000000E+00  1.2367920E+11                                                           Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips) for linear EI pile at top of section
  8.2452800E+08  8.2452800E+07  1.0000000E+01                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=1
  1.6490560E+09  8.2452800E+07  2.0000000E+01                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=2
  2.4735840E+09  8.2452800E+07  3.0000000E+01                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=3
  3.2981120E+09  8.2452800E+07  4.0000000E+01                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=4
  4.1226400E+09  8.2452800E+07  5.0000000E+01                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=5
  4.9471680E+09  8.2452800E+07  6.0000000E+01                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=6
  5.7716960E+09  8.2452800E+07  7.0000000E+01                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=7
  6.5962240E+09  8.2452800E+07  8.0000000E+01                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=8
  7.4207520E+09  8.2452800E+07  9.0000000E+01                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=9
  8.2452800E+09  8.2452800E+07  1.0000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=10
  9.0698080E+09  8.2452800E+07  1.1000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=11
  9.8943360E+09  8.2452800E+07  1.2000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=12
  1.0718864E+10  8.2452800E+07  1.3000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=13
  1.1543392E+10  8.2452800E+07  1.4000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=14
  1.2367920E+10  8.2452800E+07  1.5000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=15
  1.3192448E+10  8.2452800E+07  1.6000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=16
  1.4016976E+10  8.2452800E+07  1.7000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=17
  1.4841504E+10  8.2452800E+07  1.8000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=18
  1.5666032E+10  8.2452800E+07  1.9000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=19
  1.6490560E+10  8.2452800E+07  2.0000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=20
  1.7315088E+10  8.2452800E+07  2.1000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=21
  1.8139616E+10  8.2452800E+07  2.2000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=22
  1.8964144E+10  8.2452800E+07  2.3000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=23
  1.9788672E+10  8.2452800E+07  2.4000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=24
  2.0613200E+10  8.2452800E+07  2.5000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=25
  2.1437728E+10  8.2452800E+07  2.6000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=26
  2.2262256E+10  8.2452800E+07  2.7000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=27
  2.3086784E+10  8.2452800E+07  2.8000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=28
  2.3911312E+10  8.2452800E+07  2.9000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=29
  2.4735840E+10  8.2452800E+07  3.0000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=30
  2.5560368E+10  8.2452800E+07  3.1000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=31
  2.6384896E+10  8.2452800E+07  3.2000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=32
  2.7209424E+10  8.2452800E+07  3.3000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=33
  2.8033952E+10  8.2452800E+07  3.4000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=34
  2.8858480E+10  8.2452800E+07  3.5000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=35
  2.9683008E+10  8.2452800E+07  3.6000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=36
  3.0507536E+10  8.2452800E+07  3.7000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=37
  3.1332064E+10  8.2452800E+07  3.8000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=38
  3.2156592E+10  8.2452800E+07  3.9000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=39
  3.2981120E+10  8.2452800E+07  4.0000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=40
  3.3805648E+10  8.2452800E+07  4.1000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=41
  3.4630176E+10  8.2452800E+07  4.2000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=42
  3.5454704E+10  8.2452800E+07  4.3000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=43
  3.6279232E+10  8.2452800E+07  4.4000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=44
  3.7103760E+10  8.2452800E+07  4.5000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=45
  3.7928288E+10  8.2452800E+07  4.6000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=46
  3.8752816E+10  8.2452800E+07  4.7000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=47
  3.9577344E+10  8.2452800E+07  4.8000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=48
  4.0401872E+10  8.2452800E+07  4.9000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=49
  4.1226400E+10  8.2452800E+07  5.0000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=50
  4.2050928E+10  8.2452800E+07  5.1000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=51
  4.2875456E+10  8.2452800E+07  5.2000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=52
  4.3699984E+10  8.2452800E+07  5.3000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=53
  4.4524512E+10  8.2452800E+07  5.4000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=54
  4.5349040E+10  8.2452800E+07  5.5000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=55
  4.6173568E+10  8.2452800E+07  5.6000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=56
  4.6998096E+10  8.2452800E+07  5.7000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=57
  4.7822624E+10  8.2452800E+07  5.8000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=58
  4.8647152E+10  8.2452800E+07  5.9000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=59
  4.9471680E+10  8.2452800E+07  6.0000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=60
  5.0296208E+10  8.2452800E+07  6.1000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=61
  5.1120736E+10  8.2452800E+07  6.2000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=62
  5.1945264E+10  8.2452800E+07  6.3000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=63
  5.2769792E+10  8.2452800E+07  6.4000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=64
  5.3594320E+10  8.2452800E+07  6.5000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=65
  5.4418848E+10  8.2452800E+07  6.6000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=66
  5.5243376E+10  8.2452800E+07  6.7000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=67
  5.6067904E+10  8.2452800E+07  6.8000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=68
  5.6892432E+10  8.2452800E+07  6.9000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=69
  5.7716960E+10  8.2452800E+07  7.0000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=70
  5.8541488E+10  8.2452800E+07  7.1000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=71
  5.9366016E+10  8.2452800E+07  7.2000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=72
  6.0190544E+10  8.2452800E+07  7.3000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=73
  6.1015072E+10  8.2452800E+07  7.4000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=74
  6.1839600E+10  8.2452800E+07  7.5000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=75
  6.2664128E+10  8.2452800E+07  7.6000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=76
  6.3488656E+10  8.2452800E+07  7.7000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=77
  6.4313184E+10  8.2452800E+07  7.8000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=78
  6.5137712E+10  8.2452800E+07  7.9000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=79
  6.5962240E+10  8.2452800E+07  8.0000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=80
  6.6786768E+10  8.2452800E+07  8.1000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=81
  6.7611296E+10  8.2452800E+07  8.2000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=82
  6.8435824E+10  8.2452800E+07  8.3000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=83
  6.9260352E+10  8.2452800E+07  8.4000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=84
  7.0084880E+10  8.2452800E+07  8.5000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=85
  7.0909408E+10  8.2452800E+07  8.6000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=86
  7.1733936E+10  8.2452800E+07  8.7000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=87
  7.2558464E+10  8.2452800E+07  8.8000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=88
  7.3382992E+10  8.2452800E+07  8.9000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=89
  7.4207520E+10  8.2452800E+07  9.0000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=90
  7.5032048E+10  8.2452800E+07  9.1000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=91
  7.5856576E+10  8.2452800E+07  9.2000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=92
  7.6681104E+10  8.2452800E+07  9.3000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=93
  7.7505632E+10  8.2452800E+07  9.4000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=94
  7.8330160E+10  8.2452800E+07  9.5000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=95
  7.9154688E+10  8.2452800E+07  9.6000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=96
  7.9979216E+10  8.2452800E+07  9.7000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=97
  8.0803744E+10  8.2452800E+07  9.8000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=98
  8.1628272E+10  8.2452800E+07  9.9000000E+02                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=99
  8.2452800E+10  8.2452800E+07  1.0000000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=100
  8.3277328E+10  8.2452800E+07  1.0100000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=101
  8.4101856E+10  8.2452800E+07  1.0200000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=102
  8.4926384E+10  8.2452800E+07  1.0300000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=103
  8.5750912E+10  8.2452800E+07  1.0400000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=104
  8.6575440E+10  8.2452800E+07  1.0500000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=105
  8.7399968E+10  8.2452800E+07  1.0600000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=106
  8.8224496E+10  8.2452800E+07  1.0700000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=107
  8.9049024E+10  8.2452800E+07  1.0800000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=108
  8.9873552E+10  8.2452800E+07  1.0900000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=109
  9.0698080E+10  8.2452800E+07  1.1000000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=110
  9.1522608E+10  8.2452800E+07  1.1100000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=111
  9.2347136E+10  8.2452800E+07  1.1200000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=112
  9.3171664E+10  8.2452800E+07  1.1300000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=113
  9.3996192E+10  8.2452800E+07  1.1400000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=114
  9.4820720E+10  8.2452800E+07  1.1500000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=115
  9.5645248E+10  8.2452800E+07  1.1600000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=116
  9.6469776E+10  8.2452800E+07  1.1700000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=117
  9.7294304E+10  8.2452800E+07  1.1800000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=118
  9.8118832E+10  8.2452800E+07  1.1900000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=119
  9.8943360E+10  8.2452800E+07  1.2000000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=120
  9.9767888E+10  8.2452800E+07  1.2100000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=121
  1.0059242E+11  8.2452800E+07  1.2200000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=122
  1.0141694E+11  8.2452800E+07  1.2300000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=123
  1.0224147E+11  8.2452800E+07  1.2400000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=124
  1.0306600E+11  8.2452800E+07  1.2500000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=125
  1.0389053E+11  8.2452800E+07  1.2600000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=126
  1.0471506E+11  8.2452800E+07  1.2700000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=127
  1.0553958E+11  8.2452800E+07  1.2800000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=128
  1.0636411E+11  8.2452800E+07  1.2900000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=129
  1.0718864E+11  8.2452800E+07  1.3000000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=130
  1.0801317E+11  8.2452800E+07  1.3100000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=131
  1.0883770E+11  8.2452800E+07  1.3200000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=132
  1.0966222E+11  8.2452800E+07  1.3300000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=133
  1.1048675E+11  8.2452800E+07  1.3400000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=134
  1.1131128E+11  8.2452800E+07  1.3500000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=135
  1.1213581E+11  8.2452800E+07  1.3600000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=136
  1.1296034E+11  8.2452800E+07  1.3700000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=137
  1.1378486E+11  8.2452800E+07  1.3800000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=138
  1.1460939E+11  8.2452800E+07  1.3900000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=139
  1.1543392E+11  8.2452800E+07  1.4000000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=140
  1.1625845E+11  8.2452800E+07  1.4100000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=141
  1.1708298E+11  8.2452800E+07  1.4200000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=142
  1.1790750E+11  8.2452800E+07  1.4300000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=143
  1.1873203E+11  8.2452800E+07  1.4400000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=144
  1.1955656E+11  8.2452800E+07  1.4500000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=145
  1.2038109E+11  8.2452800E+07  1.4600000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=146
  1.2120562E+11  8.2452800E+07  1.4700000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=147
  1.2203014E+11  8.2452800E+07  1.4800000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=148
  1.2285467E+11  8.2452800E+07  1.4900000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=149
  1.2367920E+11  8.2452800E+07  1.5000000E+03                                                           Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=150
    2                                                                                                   Line 6 : number of output p-y curves
  3.0000000E+01   17                                                                                    Line 7:  Cemented silt p-y curve depth (in), no. p-y points on curve no. 1
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y(in), p(lb/in), for cemented c-phi
  6.0795361E-02  1.0213621E+03                                                                          Line 8(2): y(in), p(lb/in), for cemented c-phi
  8.6888025E-02  1.0380379E+03                                                                          Line 8(3): y(in), p(lb/in), for cemented c-phi
  1.1298069E-01  1.0504738E+03                                                                          Line 8(4): y(in), p(lb/in), for cemented c-phi
  1.3907335E-01  1.0604195E+03                                                                          Line 8(5): y(in), p(lb/in), for cemented c-phi
  1.6516602E-01  1.0687210E+03                                                                          Line 8(6): y(in), p(lb/in), for cemented c-phi
  1.9125868E-01  1.0758538E+03                                                                          Line 8(7): y(in), p(lb/in), for cemented c-phi
  2.1735135E-01  1.0821117E+03                                                                          Line 8(8): y(in), p(lb/in), for cemented c-phi
  2.4344401E-01  1.0876897E+03                                                                          Line 8(9): y(in), p(lb/in), for cemented c-phi
  2.6953668E-01  1.0927238E+03                                                                          Line 8(10): y(in), p(lb/in), for cemented c-phi
  2.9562934E-01  1.0973125E+03                                                                          Line 8(11): y(in), p(lb/in), for cemented c-phi
  3.2172201E-01  1.1015297E+03                                                                          Line 8(12): y(in), p(lb/in), for cemented c-phi
  3.4781467E-01  1.1054322E+03                                                                          Line 8(13): y(in), p(lb/in), for cemented c-phi
  3.7390734E-01  1.1090647E+03                                                                          Line 8(14): y(in), p(lb/in), for cemented c-phi
  4.0000000E-01  1.1124628E+03                                                                          Line 8(15): y(in), p(lb/in), for cemented c-phi
  9.0000000E-01  1.1755270E+03                                                                          Line 8(16): y(in), p(lb/in), for cemented c-phi
  9.4500000E-01  1.1755270E+03                                                                          Line 8(17): y(in), p(lb/in), for cemented c-phi
  1.2000000E+02   17                                                                                    Line 7:  Cemented silt p-y curve depth (in), no. p-y points on curve no. 2
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y(in), p(lb/in), for cemented c-phi
  3.2180999E-02  2.1625632E+03                                                                          Line 8(2): y(in), p(lb/in), for cemented c-phi
  6.0474769E-02  2.4522216E+03                                                                          Line 8(3): y(in), p(lb/in), for cemented c-phi
  8.8768538E-02  2.6471134E+03                                                                          Line 8(4): y(in), p(lb/in), for cemented c-phi
  1.1706231E-01  2.7971430E+03                                                                          Line 8(5): y(in), p(lb/in), for cemented c-phi
  1.4535608E-01  2.9204373E+03                                                                          Line 8(6): y(in), p(lb/in), for cemented c-phi
  1.7364985E-01  3.0257888E+03                                                                          Line 8(7): y(in), p(lb/in), for cemented c-phi
  2.0194362E-01  3.1181782E+03                                                                          Line 8(8): y(in), p(lb/in), for cemented c-phi
  2.3023738E-01  3.2007199E+03                                                                          Line 8(9): y(in), p(lb/in), for cemented c-phi
  2.5853115E-01  3.2754999E+03                                                                          Line 8(10): y(in), p(lb/in), for cemented c-phi
  2.8682492E-01  3.3439887E+03                                                                          Line 8(11): y(in), p(lb/in), for cemented c-phi
  3.1511869E-01  3.4072644E+03                                                                          Line 8(12): y(in), p(lb/in), for cemented c-phi
  3.4341246E-01  3.4661424E+03                                                                          Line 8(13): y(in), p(lb/in), for cemented c-phi
  3.7170623E-01  3.5212556E+03                                                                          Line 8(14): y(in), p(lb/in), for cemented c-phi
  4.0000000E-01  3.5731057E+03                                                                          Line 8(15): y(in), p(lb/in), for cemented c-phi
  9.0000000E-01  2.6831553E+03                                                                          Line 8(16): y(in), p(lb/in), for cemented c-phi
  9.4500000E-01  2.6831553E+03                                                                          Line 8(17): y(in), p(lb/in), for cemented c-phi
    1   49    1                                                                                         Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  2.8985681E-01 -4.5770499E-08  8.0000000E+04  0.0000000E+00  8.2452800E+10              Line 10(  1) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.0000000E+01  2.5007038E-01  8.0000000E+05  7.5927467E+04 -8.1450666E+02  8.2452800E+10              Line 10(  2) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.0000000E+01  2.1125419E-01  1.5185493E+06  6.7214340E+04 -9.2811860E+02  8.2452800E+10              Line 10(  3) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.0000000E+01  1.7427972E-01  2.1442868E+06  5.7216908E+04 -1.0713679E+03  8.2452800E+10              Line 10(  4) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.0000000E+01  1.3990588E-01  2.6628875E+06  4.5561401E+04 -1.2597334E+03  8.2452800E+10              Line 10(  5) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.0000000E+01  1.0876163E-01  3.0555148E+06  3.1900121E+04 -1.4725226E+03  8.2452800E+10              Line 10(  6) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.0000000E+01  8.1323151E-02  3.3008899E+06  1.6655959E+04 -1.5763098E+03  8.2452800E+10              Line 10(  7) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.0000000E+01  5.7888042E-02  3.3886340E+06  5.6229366E+02 -1.6424233E+03  8.2452800E+10              Line 10(  8) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  8.0000000E+01  3.8562719E-02  3.3121358E+06 -1.6040475E+04 -1.6781303E+03  8.2452800E+10              Line 10(  9) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  9.0000000E+01  2.3254405E-02  3.0678245E+06 -3.0291236E+04 -1.1720220E+03  8.2452800E+10              Line 10( 10) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.0000000E+02  1.1666795E-02  2.7063111E+06 -3.9418049E+04 -6.5334053E+02  8.2452800E+10              Line 10( 11) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.1000000E+02  3.3614399E-03  2.2794636E+06 -4.3720075E+04 -2.0706470E+02  8.2452800E+10              Line 10( 12) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.2000000E+02 -2.1793476E-03  1.8319096E+06 -4.4023138E+04  1.4645216E+02  8.2452800E+10              Line 10( 13) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.3000000E+02 -5.4983675E-03  1.3990008E+06 -4.1289471E+04  4.0028115E+02  8.2452800E+10              Line 10( 14) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.4000000E+02 -7.1206582E-03  1.0061201E+06 -3.6496768E+04  5.5825960E+02  8.2452800E+10              Line 10( 15) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.5000000E+02 -7.5227111E-03  6.6906544E+05 -3.0545931E+04  6.3190774E+02  8.2452800E+10              Line 10( 16) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.6000000E+02 -7.1133114E-03  3.9520152E+05 -2.4199629E+04  6.3735271E+02  8.2452800E+10              Line 10( 17) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.7000000E+02 -6.2246054E-03  1.8507287E+05 -1.8049953E+04  5.9258243E+02  8.2452800E+10              Line 10( 18) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.8000000E+02 -5.1114402E-03  3.4202461E+04 -1.2510875E+04  5.1523317E+02  8.2452800E+10              Line 10( 19) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.9000000E+02 -3.9567937E-03 -6.5144631E+04 -7.8296949E+03  4.2100285E+02  8.2452800E+10              Line 10( 20) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.0000000E+02 -2.8811556E-03 -1.2239144E+05 -4.1112336E+03  3.2268942E+02  8.2452800E+10              Line 10( 21) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.1000000E+02 -1.9539557E-03 -1.4736930E+05 -1.3488605E+03  2.2978519E+02  8.2452800E+10              Line 10( 22) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.2000000E+02 -1.2054875E-03 -1.4936865E+05  5.4264567E+02  1.4851606E+02  8.2452800E+10              Line 10( 23) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.3000000E+02 -6.3817581E-04 -1.3651639E+05  1.6962112E+03  8.2197044E+01  8.2452800E+10              Line 10( 24) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.4000000E+02 -2.3643330E-04 -1.1544443E+05  2.2660796E+03  3.1776635E+01  8.2452800E+10              Line 10( 25) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.5000000E+02  2.5296473E-05 -9.1194798E+04  2.4072552E+03 -3.5415062E+00  8.2452800E+10              Line 10( 26) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.6000000E+02  1.7642382E-04 -6.7299321E+04  2.2611111E+03 -2.5687308E+01  8.2452800E+10              Line 10( 27) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.7000000E+02  2.4592953E-04 -4.5972575E+04  1.9467519E+03 -3.7184545E+01  8.2452800E+10              Line 10( 28) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.8000000E+02  2.5967901E-04 -2.8364283E+04  1.5572408E+03 -4.0717669E+01  8.2452800E+10              Line 10( 29) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.9000000E+02  2.3902786E-04 -1.4827759E+04  1.1595618E+03 -3.8818124E+01  8.2452800E+10              Line 10( 30) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.0000000E+02  2.0039338E-04 -5.1730464E+03  7.9714078E+02 -3.3666088E+01  8.2452800E+10              Line 10( 31) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.1000000E+02  1.5548495E-04  1.1150571E+03  4.9384941E+02 -2.6992188E+01  8.2452800E+10              Line 10( 32) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.2000000E+02  1.1192888E-04  4.7039418E+03  2.5860019E+02 -2.0057655E+01  8.2452800E+10              Line 10( 33) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.3000000E+02  7.4077821E-05  6.2870610E+03  8.9864010E+01 -1.3689581E+01  8.2452800E+10              Line 10( 34) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.4000000E+02  4.3851805E-05  6.5012220E+03 -2.0330814E+01 -8.3493836E+00  8.2452800E+10              Line 10( 35) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.5000000E+02  2.1510568E-05  5.8804447E+03 -8.3158089E+01 -4.2160713E+00  8.2452800E+10              Line 10( 36) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6000000E+02  6.3012233E-06  4.8380602E+03 -1.1059008E+02 -1.2703266E+00  8.2452800E+10              Line 10( 37) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.7000000E+02 -3.0404488E-06  3.6686431E+03 -1.1379181E+02  6.2998100E-01  8.2452800E+10              Line 10( 38) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.8000000E+02 -7.9327353E-06  2.5622241E+03 -1.0220147E+02  1.6880861E+00  8.2452800E+10              Line 10( 39) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.9000000E+02 -9.7175177E-06  1.6246137E+03 -8.3149512E+01  2.1223059E+00  8.2452800E+10              Line 10( 40) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.0000000E+02 -9.5319442E-06  8.9923384E+02 -6.1862205E+01  2.1351555E+00  8.2452800E+10              Line 10( 41) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.1000000E+02 -8.2557663E-06  3.8736956E+02 -4.1708808E+01  1.8955240E+00  8.2452800E+10              Line 10( 42) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.2000000E+02 -6.5097808E-06  6.5057687E+01 -2.4575686E+01  1.5311004E+00  8.2452800E+10              Line 10( 43) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.3000000E+02 -4.6848923E-06 -1.0414415E+02 -1.1279573E+01  1.1281221E+00  8.2452800E+10              Line 10( 44) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.4000000E+02 -2.9863114E-06 -1.6053377E+02 -1.9598269E+00  7.3582714E-01  8.2452800E+10              Line 10( 45) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.5000000E+02 -1.4824283E-06 -1.4334068E+02  3.5871686E+00  3.7357194E-01  8.2452800E+10              Line 10( 46) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.6000000E+02 -1.5239099E-07 -8.8790401E+01  5.6513079E+00  3.9255919E-02  8.2452800E+10              Line 10( 47) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.7000000E+02  1.0699600E-06 -3.0314527E+01  4.4395201E+00 -2.8161348E-01  8.2452800E+10              Line 10( 48) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.8000000E+02  2.2555451E-06  0.0000000E+00  0.0000000E+00 -6.0629053E-01  8.2452800E+10              Line 10( 49) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 1
  8.0000000E+04  2.8985681E-01  3.3886340E+06  8.0000000E+04 -3.9786438E-03                             Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)
    0    0    0                                                                                         Line 16: Number pushover steps computed, pushover BC type
    0  0.0000000E+00  0.0000000E+00                                                                     Line 18: Number of buckling points computed, Vtop, Mtop
