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
  3.6000000E+01   17                                                                                    Line 7:  Vuggy limestone p-y curve depth (in), no. p-y points on curve no. 1
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y(in), p(lb/in), for vuggy limestone rock
  9.6000000E-03  2.8800000E+04                                                                          Line 8(2): y(in), p(lb/in), for vuggy limestone rock
  1.2800000E-02  2.9280000E+04                                                                          Line 8(3): y(in), p(lb/in), for vuggy limestone rock
  1.6000000E-02  2.9760000E+04                                                                          Line 8(4): y(in), p(lb/in), for vuggy limestone rock
  1.9200000E-02  3.0240000E+04                                                                          Line 8(5): y(in), p(lb/in), for vuggy limestone rock
  2.2400000E-02  3.0720000E+04                                                                          Line 8(6): y(in), p(lb/in), for vuggy limestone rock
  2.5600000E-02  3.1200000E+04                                                                          Line 8(7): y(in), p(lb/in), for vuggy limestone rock
  2.8800000E-02  3.1680000E+04                                                                          Line 8(8): y(in), p(lb/in), for vuggy limestone rock
  3.2000000E-02  3.2160000E+04                                                                          Line 8(9): y(in), p(lb/in), for vuggy limestone rock
  3.5200000E-02  3.2640000E+04                                                                          Line 8(10): y(in), p(lb/in), for vuggy limestone rock
  3.8400000E-02  3.3120000E+04                                                                          Line 8(11): y(in), p(lb/in), for vuggy limestone rock
  4.1600000E-02  3.3600000E+04                                                                          Line 8(12): y(in), p(lb/in), for vuggy limestone rock
  4.4800000E-02  3.4080000E+04                                                                          Line 8(13): y(in), p(lb/in), for vuggy limestone rock
  4.8000000E-02  3.4560000E+04                                                                          Line 8(14): y(in), p(lb/in), for vuggy limestone rock
  5.1200000E-02  3.5040000E+04                                                                          Line 8(15): y(in), p(lb/in), for vuggy limestone rock
  5.4400000E-02  3.5520000E+04                                                                          Line 8(16): y(in), p(lb/in), for vuggy limestone rock
  5.7600000E-02  3.6000000E+04                                                                          Line 8(17): y(in), p(lb/in), for vuggy limestone rock
  1.2000000E+02   17                                                                                    Line 7:  Weak rock p-y curve depth (in), no. p-y points on curve no. 2
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y(in), p(lb/in), for weak rock
  1.3336271E-04  6.8471861E+03                                                                          Line 8(2): y(in), p(lb/in), for weak rock
  3.9706955E-03  1.5994482E+04                                                                          Line 8(3): y(in), p(lb/in), for weak rock
  7.8080282E-03  1.8940388E+04                                                                          Line 8(4): y(in), p(lb/in), for weak rock
  1.1645361E-02  2.0931086E+04                                                                          Line 8(5): y(in), p(lb/in), for weak rock
  1.5482694E-02  2.2475800E+04                                                                          Line 8(6): y(in), p(lb/in), for weak rock
  1.9320026E-02  2.3755023E+04                                                                          Line 8(7): y(in), p(lb/in), for weak rock
  3.8506690E-02  2.8225236E+04                                                                          Line 8(8): y(in), p(lb/in), for weak rock
  5.7693354E-02  3.1227339E+04                                                                          Line 8(9): y(in), p(lb/in), for weak rock
  7.6880018E-02  3.3551110E+04                                                                          Line 8(10): y(in), p(lb/in), for weak rock
  9.6066681E-02  3.5472903E+04                                                                          Line 8(11): y(in), p(lb/in), for weak rock
  1.1525335E-01  3.7125039E+04                                                                          Line 8(12): y(in), p(lb/in), for weak rock
  1.3444001E-01  3.8582082E+04                                                                          Line 8(13): y(in), p(lb/in), for weak rock
  1.5362667E-01  3.9890565E+04                                                                          Line 8(14): y(in), p(lb/in), for weak rock
  1.7281334E-01  4.1081647E+04                                                                          Line 8(15): y(in), p(lb/in), for weak rock
  1.9200000E-01  4.2177306E+04                                                                          Line 8(16): y(in), p(lb/in), for weak rock
  2.4000000E-01  4.2177306E+04                                                                          Line 8(17): y(in), p(lb/in), for weak rock
    1   61    1                                                                                         Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  1.7752278E-03  1.9865668E-09  5.0000000E+04 -5.3256834E+03  8.2452800E+10              Line 10(  1) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.0000000E+00  1.2057869E-03  2.0413770E+05  2.3170868E+04 -3.6173607E+03  8.2452800E+10              Line 10(  2) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.2000000E+01  7.2547526E-04  2.7805041E+05  5.7895083E+03 -2.1764258E+03  8.2452800E+10              Line 10(  3) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.8000000E+01  3.6656416E-04  2.7361180E+05 -4.0388464E+03 -1.0996925E+03  8.2452800E+10              Line 10(  4) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.4000000E+01  1.2711565E-04  2.2958426E+05 -8.4819646E+03 -3.8134694E+02  8.2452800E+10              Line 10(  5) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.0000000E+01 -1.2093294E-05  1.7182822E+05 -9.5171658E+03  3.6279883E+01  8.2452800E+10              Line 10(  6) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6000000E+01 -7.6279725E-05  1.1537827E+05 -8.7218086E+03  2.2883917E+02  8.2452800E+10              Line 10(  7) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.2000000E+01 -9.0090454E-05  6.7166520E+04 -7.2244770E+03  2.7027136E+02  8.2452800E+10              Line 10(  8) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.8000000E+01 -7.4575379E-05  2.8684543E+04 -5.7424845E+03  2.2372614E+02  8.2452800E+10              Line 10(  9) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.4000000E+01 -4.6536247E-05 -1.7432938E+03 -4.6524799E+03  1.3960874E+02  8.2452800E+10              Line 10( 10) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.0000000E+01 -1.9258260E-05 -2.7145216E+04 -1.7300798E+03  8.3452462E+02  8.2452800E+10              Line 10( 11) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.6000000E+01 -3.8322397E-06 -2.2504251E+04  1.3115405E+03  1.7934882E+02  8.2452800E+10              Line 10( 12) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.2000000E+01  1.7681227E-06 -1.1406729E+04  1.5828530E+03 -8.8911311E+01  8.2452800E+10              Line 10( 13) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.8000000E+01  2.3881537E-06 -3.5100147E+03  9.5482557E+02 -1.2043118E+02  8.2452800E+10              Line 10( 14) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  8.4000000E+01  1.4756652E-06  5.1177455E+01  3.6965253E+02 -7.4626500E+01  8.2452800E+10              Line 10( 15) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  9.0000000E+01  5.8552152E-07  9.2581564E+02  5.6690113E+01 -2.9694306E+01  8.2452800E+10              Line 10( 16) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  9.6000000E+01  9.9601339E-08  7.3145881E+02 -4.7589122E+01 -5.0654395E+00  8.2452800E+10              Line 10( 17) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.0200000E+02 -6.6954100E-08  3.5474617E+02 -5.2541464E+01  3.4146591E+00  8.2452800E+10              Line 10( 18) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.0800000E+02 -7.8622597E-08  1.0096125E+02 -3.0234534E+01  4.0209842E+00  8.2452800E+10              Line 10( 19) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.1400000E+02 -4.6210057E-08 -8.0682382E+00 -1.1061834E+01  2.3699158E+00  8.2452800E+10              Line 10( 20) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.2000000E+02 -1.7320219E-08 -3.1780756E+01 -1.2798240E+00  8.9075410E-01  8.2452800E+10              Line 10( 21) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.2600000E+02 -2.3062849E-09 -2.3426127E+01  1.7492535E+00  1.1893841E-01  8.2452800E+10              Line 10( 22) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.3200000E+02  2.4794872E-09 -1.0789714E+01  1.7213940E+00 -1.2822491E-01  8.2452800E+10              Line 10( 23) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.3800000E+02  2.5543251E-09 -2.7693989E+00  9.3933925E-01 -1.3246000E-01  8.2452800E+10              Line 10( 24) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.4400000E+02  1.4200062E-09  4.8235661E-01  3.2043827E-01 -7.3840323E-02  8.2452800E+10              Line 10( 25) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.5000000E+02  4.9629074E-10  1.0758604E+00  2.1283254E-02 -2.5878017E-02  8.2452800E+10              Line 10( 26) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.5600000E+02  4.2310372E-11  7.3775565E-01 -6.2987481E-02 -2.2122280E-03  8.2452800E+10              Line 10( 27) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.6200000E+02 -8.9555965E-11  3.2001066E-01 -5.5538292E-02  4.6952913E-03  8.2452800E+10              Line 10( 28) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.6800000E+02 -8.1701349E-11  7.1296155E-02 -2.8566948E-02  4.2951566E-03  8.2452800E+10              Line 10( 29) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.7400000E+02 -4.2717875E-11 -2.2792712E-02 -8.9259511E-03  2.2518422E-03  8.2452800E+10              Line 10( 30) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.8000000E+02 -1.3686004E-11 -3.5815258E-02 -2.1507190E-07  7.2340309E-04  8.2452800E+10              Line 10( 31) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.8600000E+02 -2.9155694E-13 -2.2795293E-02  2.2163517E-03  1.5452518E-05  8.2452800E+10              Line 10( 32) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.9200000E+02  3.1501593E-12 -9.2190374E-03  1.7604839E-03 -1.6740846E-04  8.2452800E+10              Line 10( 33) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.9800000E+02  2.5667200E-12 -1.6694863E-03  8.4794998E-04 -1.3676951E-04  8.2452800E+10              Line 10( 34) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.0400000E+02  1.2543605E-12  9.5636246E-04  2.3658540E-04 -6.7018689E-05  8.2452800E+10              Line 10( 35) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.1000000E+02  3.5956172E-13  1.1695384E-03 -2.2257377E-05 -1.9262235E-05  8.2452800E+10              Line 10( 36) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.1600000E+02 -2.4600867E-14  6.8927394E-04 -7.6079828E-05  1.3214180E-06  8.2452800E+10              Line 10( 37) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.2200000E+02 -1.0781720E-13  2.5658049E-04 -5.4695396E-05  5.8067261E-06  8.2452800E+10              Line 10( 38) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.2800000E+02 -7.9007037E-14  3.2929183E-05 -2.4476078E-05  4.2663800E-06  8.2452800E+10              Line 10( 39) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.3400000E+02 -3.5819554E-14 -3.7132445E-05 -5.8588189E-06  1.9393730E-06  8.2452800E+10              Line 10( 40) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.4000000E+02 -8.8445960E-15 -3.7376644E-05  1.3997058E-06  4.8013521E-07  8.2452800E+10              Line 10( 41) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.4600000E+02  1.8112176E-15 -2.0335975E-05  2.5443655E-06 -9.8581985E-08  8.2452800E+10              Line 10( 42) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.5200000E+02  3.5880711E-15 -6.8442583E-06  1.6612010E-06 -1.9580617E-07  8.2452800E+10              Line 10( 43) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.5800000E+02  2.3766296E-15 -4.0156329E-07  6.8367573E-07 -1.3003559E-07  8.2452800E+10              Line 10( 44) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.6400000E+02  9.8986013E-16  1.3598504E-06  1.3066626E-07 -5.4300899E-08  8.2452800E+10              Line 10( 45) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.7000000E+02  1.9681964E-16  1.1664318E-06 -6.4711679E-08 -1.0825080E-08  8.2452800E+10              Line 10( 46) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.7600000E+02 -8.6941056E-17  5.8331029E-07 -8.2804385E-08  4.7941782E-09  8.2452800E+10              Line 10( 47) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.8200000E+02 -1.1602064E-16  1.7277919E-07 -4.9178998E-08  6.4142841E-09  8.2452800E+10              Line 10( 48) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.8800000E+02 -6.9662515E-17 -6.8376842E-09 -1.8352265E-08  3.8612937E-09  8.2452800E+10              Line 10( 49) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.9400000E+02 -2.6289811E-17 -4.7447987E-08 -2.3854967E-09  1.4609624E-09  8.2452800E+10              Line 10( 50) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.0000000E+02 -3.6335363E-18 -3.5463644E-08  2.6047101E-09  2.0243988E-10  8.2452800E+10              Line 10( 51) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.0600000E+02  3.5388351E-18 -1.6191466E-08  2.6190221E-09 -1.9766922E-10  8.2452800E+10              Line 10( 52) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.1200000E+02  3.6417949E-18 -4.0353797E-09  1.4141929E-09 -2.0394051E-10  8.2452800E+10              Line 10( 53) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.1800000E+02  1.9828537E-18  7.7884838E-10  4.6840213E-10 -1.1132307E-10  8.2452800E+10              Line 10( 54) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.2400000E+02  6.6396815E-19  1.5854459E-09  2.2317157E-11 -3.7371921E-11  8.2452800E+10              Line 10( 55) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.3000000E+02  3.7309601E-20  1.0466543E-09 -9.6114590E-11 -2.1053275E-12  8.2452800E+10              Line 10( 56) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.3600000E+02 -1.3236564E-19  4.3207083E-10 -7.9966233E-11  7.4881131E-12  8.2452800E+10              Line 10( 57) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.4200000E+02 -1.1339294E-19  8.7059466E-11 -3.8208894E-11  6.4309998E-12  8.2452800E+10              Line 10( 58) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.4800000E+02 -5.6408922E-20 -2.6435902E-11 -9.2941443E-12  3.2072501E-12  8.2452800E+10              Line 10( 59) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.5400000E+02 -1.0967169E-20 -2.4470266E-11  2.2029919E-12  6.2512862E-13  8.2452800E+10              Line 10( 60) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6000000E+02  2.3790537E-20  0.0000000E+00  0.0000000E+00 -1.3594592E-12  8.2452800E+10              Line 10( 61) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 1
  5.0000000E+04  1.7752278E-03  2.7805041E+05  5.0000000E+04 -9.4906817E-05                             Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)
    0    0    0                                                                                         Line 16: Number pushover steps computed, pushover BC type
    0  0.0000000E+00  0.0000000E+00                                                                     Line 18: Number of buckling points computed, Vtop, Mtop
