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
  1.2000000E+02   17                                                                                    Line 7:  p-y curve depth for hybrid model for liquefied sand, Num. points on p-y curve no. 1
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y(in), p(lb/in), hybrid model for liquefied sand
  4.9243871E-01  9.8489363E+00                                                                          Line 8(2): y(in), p(lb/in), hybrid model for liquefied sand
  9.8487742E-01  3.0608428E+01                                                                          Line 8(3): y(in), p(lb/in), hybrid model for liquefied sand
  1.4773161E+00  5.9416464E+01                                                                          Line 8(4): y(in), p(lb/in), hybrid model for liquefied sand
  1.9697548E+00  9.5124574E+01                                                                          Line 8(5): y(in), p(lb/in), hybrid model for liquefied sand
  2.4621936E+00  1.3703350E+02                                                                          Line 8(6): y(in), p(lb/in), hybrid model for liquefied sand
  2.9546323E+00  1.8465391E+02                                                                          Line 8(7): y(in), p(lb/in), hybrid model for liquefied sand
  3.4470710E+00  2.3761619E+02                                                                          Line 8(8): y(in), p(lb/in), hybrid model for liquefied sand
  3.9395097E+00  2.9562722E+02                                                                          Line 8(9): y(in), p(lb/in), hybrid model for liquefied sand
  4.0780704E+00  2.9905330E+02                                                                          Line 8(10): y(in), p(lb/in), hybrid model for liquefied sand
  4.2166311E+00  3.0240263E+02                                                                          Line 8(11): y(in), p(lb/in), hybrid model for liquefied sand
  4.3551919E+00  3.0567937E+02                                                                          Line 8(12): y(in), p(lb/in), hybrid model for liquefied sand
  4.4937526E+00  3.0888732E+02                                                                          Line 8(13): y(in), p(lb/in), hybrid model for liquefied sand
  4.6323133E+00  3.1202999E+02                                                                          Line 8(14): y(in), p(lb/in), hybrid model for liquefied sand
  4.7708740E+00  3.1511060E+02                                                                          Line 8(15): y(in), p(lb/in), hybrid model for liquefied sand
  4.9094347E+00  3.1813213E+02                                                                          Line 8(16): y(in), p(lb/in), hybrid model for liquefied sand
  7.3641521E+00  3.1813213E+02                                                                          Line 8(17): y(in), p(lb/in), hybrid model for liquefied sand
  2.4000000E+02   17                                                                                    Line 7:  p-y curve depth for hybrid model for liquefied sand, Num. points on p-y curve no. 2
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y(in), p(lb/in), hybrid model for liquefied sand
  1.6266674E-01  2.1062971E+01                                                                          Line 8(2): y(in), p(lb/in), hybrid model for liquefied sand
  3.2533349E-01  5.1971204E+01                                                                          Line 8(3): y(in), p(lb/in), hybrid model for liquefied sand
  4.8800023E-01  8.8147565E+01                                                                          Line 8(4): y(in), p(lb/in), hybrid model for liquefied sand
  6.5066698E-01  1.2823481E+02                                                                          Line 8(5): y(in), p(lb/in), hybrid model for liquefied sand
  8.1333372E-01  1.7150628E+02                                                                          Line 8(6): y(in), p(lb/in), hybrid model for liquefied sand
  9.7600047E-01  2.1749710E+02                                                                          Line 8(7): y(in), p(lb/in), hybrid model for liquefied sand
  1.1386672E+00  2.6587982E+02                                                                          Line 8(8): y(in), p(lb/in), hybrid model for liquefied sand
  1.3013340E+00  3.1640919E+02                                                                          Line 8(9): y(in), p(lb/in), hybrid model for liquefied sand
  1.3043874E+00  3.1665647E+02                                                                          Line 8(10): y(in), p(lb/in), hybrid model for liquefied sand
  1.3074409E+00  3.1690337E+02                                                                          Line 8(11): y(in), p(lb/in), hybrid model for liquefied sand
  1.3104944E+00  3.1714989E+02                                                                          Line 8(12): y(in), p(lb/in), hybrid model for liquefied sand
  1.3135479E+00  3.1739602E+02                                                                          Line 8(13): y(in), p(lb/in), hybrid model for liquefied sand
  1.3166013E+00  3.1764177E+02                                                                          Line 8(14): y(in), p(lb/in), hybrid model for liquefied sand
  1.3196548E+00  3.1788714E+02                                                                          Line 8(15): y(in), p(lb/in), hybrid model for liquefied sand
  1.3227083E+00  3.1813213E+02                                                                          Line 8(16): y(in), p(lb/in), hybrid model for liquefied sand
  1.9840625E+00  3.1813213E+02                                                                          Line 8(17): y(in), p(lb/in), hybrid model for liquefied sand
    1   61    1                                                                                         Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  2.0353139E-01  4.7677603E-08  1.0000000E+04  0.0000000E+00  8.2452800E+10              Line 10(  1) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.2000000E+01  1.8934218E-01  1.2000000E+05  9.4533451E+03 -9.1109150E+01  8.2452800E+10              Line 10(  2) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.4000000E+01  1.7536254E-01  2.2688028E+05  7.8028713E+03 -1.8396982E+02  8.2452800E+10              Line 10(  3) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6000000E+01  1.6177914E-01  3.0726891E+05  5.1136711E+03 -2.6423021E+02  8.2452800E+10              Line 10(  4) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.8000000E+01  1.4873237E-01  3.4960839E+05  1.5871379E+03 -3.2352531E+02  8.2452800E+10              Line 10(  5) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.0000000E+01  1.3629617E-01  3.4536022E+05 -3.5492016E+02 -1.5104319E-01  8.2452800E+10              Line 10(  6) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.2000000E+01  1.2446313E-01  3.4109030E+05 -3.5707009E+02 -2.0727887E-01  8.2452800E+10              Line 10(  7) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  8.4000000E+01  1.1322579E-01  3.3679054E+05 -3.5996039E+02 -2.7443869E-01  8.2452800E+10              Line 10(  8) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  9.6000000E+01  1.0257663E-01  3.3245125E+05 -3.6372019E+02 -3.5219397E-01  8.2452800E+10              Line 10(  9) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.0800000E+02  9.2508092E-02  3.2806125E+05 -3.6847111E+02 -4.3962579E-01  8.2452800E+10              Line 10( 10) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.2000000E+02  8.3012493E-02  3.2360795E+05 -3.7431993E+02 -5.3517756E-01  8.2452800E+10              Line 10( 11) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.3200000E+02  7.4082061E-02  3.1907758E+05 -3.8135077E+02 -6.3662871E-01  8.2452800E+10              Line 10( 12) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.4400000E+02  6.5708883E-02  3.1445553E+05 -3.8961710E+02 -7.4109329E-01  8.2452800E+10              Line 10( 13) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.5600000E+02  5.7884887E-02  3.0972677E+05 -3.9913394E+02 -8.4504786E-01  8.2452800E+10              Line 10( 14) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.6800000E+02  5.0601814E-02  3.0487632E+05 -4.0987059E+02 -9.4439277E-01  8.2452800E+10              Line 10( 15) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.8000000E+02  4.3851194E-02  2.9988987E+05 -4.2174426E+02 -1.0345519E+00  8.2452800E+10              Line 10( 16) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.9200000E+02  3.7624317E-02  2.9475445E+05 -4.3461526E+02 -1.1106157E+00  8.2452800E+10              Line 10( 17) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.0400000E+02  3.1912216E-02  2.8945911E+05 -4.4828415E+02 -1.1675329E+00  8.2452800E+10              Line 10( 18) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.1600000E+02  2.6705641E-02  2.8399563E+05 -4.6249150E+02 -1.2003576E+00  8.2452800E+10              Line 10( 19) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.2800000E+02  2.1995052E-02  2.7835931E+05 -4.7692099E+02 -1.2045574E+00  8.2452800E+10              Line 10( 20) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.4000000E+02  1.7770604E-02  2.7254953E+05 -4.9120667E+02 -1.1763899E+00  8.2452800E+10              Line 10( 21) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.5200000E+02  1.4022151E-02  2.6657035E+05 -5.0494515E+02 -1.1133559E+00  8.2452800E+10              Line 10( 22) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.6400000E+02  1.0739252E-02  2.6043085E+05 -5.1771370E+02 -1.0147371E+00  8.2452800E+10              Line 10( 23) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.7600000E+02  7.9111824E-03  2.5414522E+05 -5.2909548E+02 -8.8222503E-01  8.2452800E+10              Line 10( 24) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.8800000E+02  5.5269659E-03  2.4773255E+05 -5.3871271E+02 -7.2064793E-01  8.2452800E+10              Line 10( 25) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.0000000E+02  3.5754029E-03  2.4121612E+05 -1.1221636E+03 -9.6521161E+01  8.2452800E+10              Line 10( 26) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.1200000E+02  2.0451127E-03  2.2080063E+05 -2.0458364E+03 -5.7424312E+01  8.2452800E+10              Line 10( 27) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.2400000E+02  9.0044053E-04  1.9211604E+05 -2.5479222E+03 -2.6256658E+01  8.2452800E+10              Line 10( 28) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.3600000E+02  9.1290149E-05  1.5965050E+05 -2.7220258E+03 -2.7606139E+00  8.2452800E+10              Line 10( 29) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.4800000E+02 -4.3903802E-04  1.2678742E+05 -2.6560856E+03  1.3750653E+01  8.2452800E+10              Line 10( 30) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6000000E+02 -7.4793783E-04  9.5904441E+04 -2.4281831E+03  2.4233104E+01  8.2452800E+10              Line 10( 31) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.7200000E+02 -8.8934497E-04  6.8511028E+04 -2.1041336E+03  2.9775142E+01  8.2452800E+10              Line 10( 32) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.8400000E+02 -9.1110077E-04  4.5405235E+04 -1.7365576E+03  3.1487516E+01  8.2452800E+10              Line 10( 33) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.9600000E+02 -8.5355843E-04  2.6833644E+04 -1.3651082E+03  3.0420725E+01  8.2452800E+10              Line 10( 34) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.0800000E+02 -7.4915237E-04  1.2642638E+04 -1.0175310E+03  2.7508813E+01  8.2452800E+10              Line 10( 35) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.2000000E+02 -6.2266653E-04  2.4129007E+03 -7.1125752E+02  2.3536762E+01  8.2452800E+10              Line 10( 36) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.3200000E+02 -4.9196667E-04 -4.4275428E+03 -4.5527106E+02  1.9127649E+01  8.2452800E+10              Line 10( 37) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.4400000E+02 -3.6899931E-04 -8.5136048E+03 -2.5203393E+02  1.4745206E+01  8.2452800E+10              Line 10( 38) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.5600000E+02 -2.6090057E-04 -1.0476357E+04 -9.9318551E+01  1.0707357E+01  8.2452800E+10              Line 10( 39) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.6800000E+02 -1.7109829E-04 -1.0897250E+04  8.1655488E+00  7.2066596E+00  8.2452800E+10              Line 10( 40) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.8000000E+02 -1.0032756E-04 -1.0280384E+04  7.7410410E+01  4.3341507E+00  8.2452800E+10              Line 10( 41) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.9200000E+02 -4.7511050E-05 -9.0394002E+03  1.1603805E+02  2.1037893E+00  8.2452800E+10              Line 10( 42) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.0400000E+02 -1.0481430E-05 -7.4954708E+03  1.3151341E+02  4.7543768E-01  8.2452800E+10              Line 10( 43) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.1600000E+02  1.3457697E-05 -5.8830783E+03  1.3061619E+02 -6.2497544E-01  8.2452800E+10              Line 10( 44) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.2800000E+02  2.7122300E-05 -4.3606823E+03  1.1913322E+02 -1.2888517E+00  8.2452800E+10              Line 10( 45) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.4000000E+02  3.3171173E-05 -3.0238810E+03  1.0172740E+02 -1.6121190E+00  8.2452800E+10              Line 10( 46) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.5200000E+02  3.3938978E-05 -1.9192247E+03  8.1938154E+01 -1.6860884E+00  8.2452800E+10              Line 10( 47) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.6400000E+02  3.1354946E-05 -1.0573653E+03  6.2272161E+01 -1.5915771E+00  8.2452800E+10              Line 10( 48) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.7600000E+02  2.6924274E-05 -4.2469289E+02  4.4348172E+01 -1.3957544E+00  8.2452800E+10              Line 10( 49) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.8800000E+02  2.1751896E-05  6.9908543E+00  2.9066984E+01 -1.1511103E+00  8.2452800E+10              Line 10( 50) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.0000000E+02  1.6591727E-05  2.7291471E+02  1.6784602E+01 -8.9595327E-01  8.2452800E+10              Line 10( 51) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.1200000E+02  1.1908191E-05  4.0982130E+02  7.4734634E+00 -6.5590316E-01  8.2452800E+10              Line 10( 52) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.2400000E+02  7.9403890E-06  4.5227783E+02  8.6245094E-01 -4.4593224E-01  8.2452800E+10              Line 10( 53) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.3600000E+02  4.7624691E-06  4.3052012E+02 -3.4487649E+00 -2.7260373E-01  8.2452800E+10              Line 10( 54) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.4800000E+02  2.3364328E-06  3.6950748E+02 -5.9019519E+00 -1.3626076E-01  8.2452800E+10              Line 10( 55) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.6000000E+02  5.5572418E-07  2.8887328E+02 -6.9175766E+00 -3.3010016E-02  8.2452800E+10              Line 10( 56) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.7200000E+02 -7.2048064E-07  2.0348564E+02 -6.8541886E+00  4.3574669E-02  8.2452800E+10              Line 10( 57) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.8400000E+02 -1.6413072E-06  1.2437275E+02 -5.9865074E+00  1.0103887E-01  8.2452800E+10              Line 10( 58) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.9600000E+02 -2.3449225E-06  5.9809461E+01 -4.4989585E+00  1.4688595E-01  8.2452800E+10              Line 10( 59) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.0800000E+02 -2.9440834E-06  1.6397747E+01 -2.4920609E+00  1.8759699E-01  8.2452800E+10              Line 10( 60) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.2000000E+02 -3.5146063E-06  0.0000000E+00  0.0000000E+00  2.2774649E-01  8.2452800E+10              Line 10( 61) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 1
  1.0000000E+04  2.0353139E-01  3.4960839E+05  1.0000000E+04 -1.1824344E-03                             Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)
    0    0    0                                                                                         Line 16: Number pushover steps computed, pushover BC type
    0  0.0000000E+00  0.0000000E+00                                                                     Line 18: Number of buckling points computed, Vtop, Mtop
