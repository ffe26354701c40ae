    3    1    0
    1                                                                                                   Line 2 : Total number of sections
    1                                                                                                   Line 3e : Number of axial thrusts for elastic section
  150            1.0000000E+02  1.2367920E+11                                                           Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips) for linear EI pile at top of section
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
  6.0000000E+01   17                                                                                    Line 7:  Soft clay p-y curve depth (in), no. p-y points on curve no. 1
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y(in), p(lb/in), for soft clay
  2.8444444E-03  4.5277778E+01                                                                          Line 8(2): y(in), p(lb/in), for soft clay
  2.2755556E-02  9.0555556E+01                                                                          Line 8(3): y(in), p(lb/in), for soft clay
  7.6800000E-02  1.3583333E+02                                                                          Line 8(4): y(in), p(lb/in), for soft clay
  1.8204444E-01  1.8111111E+02                                                                          Line 8(5): y(in), p(lb/in), for soft clay
  3.5555556E-01  2.2638889E+02                                                                          Line 8(6): y(in), p(lb/in), for soft clay
  6.1440000E-01  2.7166667E+02                                                                          Line 8(7): y(in), p(lb/in), for soft clay
  9.7564444E-01  3.1694444E+02                                                                          Line 8(8): y(in), p(lb/in), for soft clay
  1.4563556E+00  3.6222222E+02                                                                          Line 8(9): y(in), p(lb/in), for soft clay
  2.0736000E+00  4.0750000E+02                                                                          Line 8(10): y(in), p(lb/in), for soft clay
  2.8444444E+00  4.5277778E+02                                                                          Line 8(11): y(in), p(lb/in), for soft clay
  3.7859556E+00  4.9805556E+02                                                                          Line 8(12): y(in), p(lb/in), for soft clay
  4.9152000E+00  5.4333333E+02                                                                          Line 8(13): y(in), p(lb/in), for soft clay
  6.2492444E+00  5.8861111E+02                                                                          Line 8(14): y(in), p(lb/in), for soft clay
  7.8051556E+00  6.3388889E+02                                                                          Line 8(15): y(in), p(lb/in), for soft clay
  9.6000000E+00  6.7916667E+02                                                                          Line 8(16): y(in), p(lb/in), for soft clay
  1.0200000E+01  6.7916667E+02                                                                          Line 8(17): y(in), p(lb/in), for soft clay
  3.0000000E+02   17                                                                                    Line 7:  Reese sand p-y curve depth (in), no. p-y points on curve no. 2
  0.0000000E+00  0.0000000E+00                                                                          Line 8(1): y(in), p(lb/in), for sand
  8.0628328E-02  1.4513099E+03                                                                          Line 8(2): y(in), p(lb/in), for sand
  1.0966212E-01  1.7497262E+03                                                                          Line 8(3): y(in), p(lb/in), for sand
  1.3869591E-01  2.0183216E+03                                                                          Line 8(4): y(in), p(lb/in), for sand
  1.6772969E-01  2.2655754E+03                                                                          Line 8(5): y(in), p(lb/in), for sand
  1.9676348E-01  2.4965135E+03                                                                          Line 8(6): y(in), p(lb/in), for sand
  2.2579727E-01  2.7144174E+03                                                                          Line 8(7): y(in), p(lb/in), for sand
  2.5483106E-01  2.9215754E+03                                                                          Line 8(8): y(in), p(lb/in), for sand
  2.8386485E-01  3.1196619E+03                                                                          Line 8(9): y(in), p(lb/in), for sand
  3.1289864E-01  3.3099474E+03                                                                          Line 8(10): y(in), p(lb/in), for sand
  3.4193242E-01  3.4934245E+03                                                                          Line 8(11): y(in), p(lb/in), for sand
  3.7096621E-01  3.6708865E+03                                                                          Line 8(12): y(in), p(lb/in), for sand
  4.0000000E-01  3.8429801E+03                                                                          Line 8(13): y(in), p(lb/in), for sand
  6.5000000E-01  5.3033126E+03                                                                          Line 8(14): y(in), p(lb/in), for sand
  9.0000000E-01  6.7636451E+03                                                                          Line 8(15): y(in), p(lb/in), for sand
  1.0800000E+00  6.7636451E+03                                                                          Line 8(16): y(in), p(lb/in), for sand
  1.2600000E+00  6.7636451E+03                                                                          Line 8(17): y(in), p(lb/in), for sand
    3   61    1                                                                                         Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  3.3722886E-01 -9.5355205E-08  2.0000000E+04 -6.5502137E+01  8.2452800E+10              Line 10(  1) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.2000000E+01  3.0390610E-01  2.3861612E+05  1.9077106E+04 -8.8313589E+01  8.2452800E+10              Line 10(  2) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.4000000E+01  2.7100007E-01  4.6447341E+05  1.7877344E+04 -1.1164666E+02  8.2452800E+10              Line 10(  3) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6000000E+01  2.3890522E-01  6.7417247E+05  1.6397269E+04 -1.3503256E+02  8.2452800E+10              Line 10(  4) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.8000000E+01  2.0798778E-01  8.6430910E+05  1.4639215E+04 -1.5797642E+02  8.2452800E+10              Line 10(  5) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.0000000E+01  1.7857982E-01  1.0315462E+06  1.2611604E+04 -1.7995877E+02  8.2452800E+10              Line 10(  6) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.2000000E+01  1.5097341E-01  1.1726890E+06  1.0329233E+04 -2.0043642E+02  8.2452800E+10              Line 10(  7) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  8.4000000E+01  1.2541504E-01  1.2847642E+06  7.8135621E+03 -2.1884203E+02  8.2452800E+10              Line 10(  8) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  9.6000000E+01  1.0210045E-01  1.3651018E+06  5.0930243E+03 -2.3458095E+02  8.2452800E+10              Line 10(  9) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.0800000E+02  8.1169953E-02  1.4114213E+06  2.2034051E+03 -2.4702224E+02  8.2452800E+10              Line 10( 10) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.2000000E+02  6.2704437E-02  1.4219231E+06 -6.3188352E+02 -2.2552586E+02  8.2452800E+10              Line 10( 11) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.3200000E+02  4.6722243E-02  1.3997009E+06 -3.3331029E+03 -2.2467737E+02  8.2452800E+10              Line 10( 12) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.4400000E+02  3.3184562E-02  1.3448807E+06 -5.9663984E+03 -2.1420521E+02  8.2452800E+10              Line 10( 13) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.5600000E+02  2.1995653E-02  1.2589800E+06 -8.4120368E+03 -1.9340120E+02  8.2452800E+10              Line 10( 14) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.6800000E+02  1.3005494E-02  1.1450097E+06 -1.0359016E+04 -1.3109538E+02  8.2452800E+10              Line 10( 15) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.8000000E+02  6.0150412E-03  1.0119617E+06 -1.1535363E+04 -6.4962445E+01  8.2452800E+10              Line 10( 16) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.9200000E+02  7.9193295E-04  8.6938232E+05 -1.1979876E+04 -9.1230676E+00  8.2452800E+10              Line 10( 17) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.0400000E+02 -2.9128393E-03  7.2533742E+05 -1.1820696E+04  3.5653153E+01  8.2452800E+10              Line 10( 18) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.1600000E+02 -5.3508433E-03  5.8629990E+05 -1.1190695E+04  6.9346929E+01  8.2452800E+10              Line 10( 19) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.2800000E+02 -6.7649016E-03  4.5714594E+05 -1.0219351E+04  9.2543855E+01  8.2452800E+10              Line 10( 20) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.4000000E+02 -7.3805758E-03  3.4123846E+05 -9.0264057E+03  1.0628029E+02  8.2452800E+10              Line 10( 21) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.5200000E+02 -7.4002927E-03  2.4057574E+05 -7.7173694E+03  1.1189243E+02  8.2452800E+10              Line 10( 22) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.6400000E+02 -6.9998552E-03  1.5598352E+05 -6.3807486E+03  1.1087771E+02  8.2452800E+10              Line 10( 23) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.7600000E+02 -6.3269998E-03  8.7330447E+04 -5.0868317E+03  1.0477512E+02  8.2452800E+10              Line 10( 24) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.8800000E+02 -5.5016257E-03  3.3749739E+04 -3.8877724E+03  9.5068093E+01  8.2452800E+10              Line 10( 25) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.0000000E+02 -4.6173093E-03 -6.1470592E+03 -2.8186944E+03  8.3111568E+01  8.2452800E+10              Line 10( 26) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.1200000E+02 -3.7437285E-03 -3.4074718E+04 -1.8995294E+03  7.0082597E+01  8.2452800E+10              Line 10( 27) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.2400000E+02 -2.9296575E-03 -5.1904531E+04 -1.1373186E+03  5.6952543E+01  8.2452800E+10              Line 10( 28) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.3600000E+02 -2.2062355E-03 -6.1524113E+04 -5.2873711E+02  4.4477707E+01  8.2452800E+10              Line 10( 29) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.4800000E+02 -1.5902624E-03 -6.4728161E+04 -6.2642787E+01  3.3204679E+01  8.2452800E+10              Line 10( 30) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6000000E+02 -1.0873341E-03 -6.3139430E+04  2.7750379E+02  2.3486417E+01  8.2452800E+10              Line 10( 31) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.7200000E+02 -6.9467588E-04 -5.8157629E+04  5.1145328E+02  1.5505166E+01  8.2452800E+10              Line 10( 32) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.8400000E+02 -4.0358727E-04 -5.0932926E+04  6.6027618E+02  9.2986506E+00  8.2452800E+10              Line 10( 33) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.9600000E+02 -2.0145065E-04 -4.2360323E+04  7.4478689E+02  4.7864675E+00  8.2452800E+10              Line 10( 34) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.0800000E+02 -7.3294380E-05 -3.3091070E+04  7.8427117E+02  1.7942464E+00  8.2452800E+10              Line 10( 35) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.2000000E+02 -2.9301324E-06 -2.3557667E+04  8.0602465E+02  1.8313327E+00  8.2452800E+10              Line 10( 36) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.3200000E+02  2.6291740E-05 -1.3756437E+04  7.1841862E+02 -1.6432338E+01  8.2452800E+10              Line 10( 37) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.4400000E+02  3.1488632E-05 -6.3190620E+03  5.0174222E+02 -1.9680395E+01  8.2452800E+10              Line 10( 38) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.5600000E+02  2.5649574E-05 -1.7145599E+03  2.8747395E+02 -1.6030984E+01  8.2452800E+10              Line 10( 39) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.6800000E+02  1.6816116E-05  5.8178008E+02  1.2822762E+02 -1.0510073E+01  8.2452800E+10              Line 10( 40) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.8000000E+02  8.9987105E-06  1.3645680E+03  3.1422015E+01 -5.6241941E+00  8.2452800E+10              Line 10( 41) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.9200000E+02  3.5644598E-06  1.3372336E+03 -1.5689873E+01 -2.2277874E+00  8.2452800E+10              Line 10( 42) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.0400000E+02  4.6562569E-07  9.8886433E+02 -3.0802694E+01 -2.9101606E-01  8.2452800E+10              Line 10( 43) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.1600000E+02 -9.0620261E-07  5.9841603E+02 -2.9150530E+01  5.6637663E-01  8.2452800E+10              Line 10( 44) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.2800000E+02 -1.2329250E-06  2.8942146E+02 -2.1128802E+01  7.7057813E-01  8.2452800E+10              Line 10( 45) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.4000000E+02 -1.0541862E-06  9.1339589E+01 -1.2552135E+01  6.5886638E-01  8.2452800E+10              Line 10( 46) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.5200000E+02 -7.1592705E-07 -1.1881475E+01 -5.9142100E+00  4.4745440E-01  8.2452800E+10              Line 10( 47) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.6400000E+02 -3.9841833E-07 -5.0667029E+01 -1.7354149E+00  2.4901146E-01  8.2452800E+10              Line 10( 48) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.7600000E+02 -1.6939724E-07 -5.3586084E+01  3.9389353E-01  1.0587327E-01  8.2452800E+10              Line 10( 49) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.8800000E+02 -3.3961760E-08 -4.1250030E+01  1.1564898E+00  2.1226100E-02  8.2452800E+10              Line 10( 50) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.0000000E+02  2.9432449E-08 -2.5850213E+01  1.1734747E+00 -1.8395281E-02  8.2452800E+10              Line 10( 51) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.1200000E+02  4.7680458E-08 -1.3094801E+01  8.8430128E-01 -2.9800286E-02  8.2452800E+10              Line 10( 52) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.2400000E+02  4.3059002E-08 -4.6283445E+00  5.4402831E-01 -2.6911876E-02  8.2452800E+10              Line 10( 53) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.3600000E+02  3.0354357E-08 -3.6389473E-02  2.6872821E-01 -1.8971473E-02  8.2452800E+10              Line 10( 54) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.4800000E+02  1.7586159E-08  1.8236798E+00  8.8951278E-02 -1.0991349E-02  8.2452800E+10              Line 10( 55) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.6000000E+02  8.0029333E-09  2.1006763E+00 -7.0078177E-03 -5.0018333E-03  8.2452800E+10              Line 10( 56) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.7200000E+02  2.0884418E-09  1.6570420E+00 -4.4850474E-02 -1.3052761E-03  8.2452800E+10              Line 10( 57) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.8400000E+02 -9.3210254E-10  1.0251585E+00 -4.9186747E-02  5.8256409E-04  8.2452800E+10              Line 10( 58) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.9600000E+02 -2.1622551E-09  4.7698512E-01 -3.7582906E-02  1.3514094E-03  8.2452800E+10              Line 10( 59) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.0800000E+02 -2.5593752E-09  1.2333145E-01 -1.9876792E-02  1.5996095E-03  8.2452800E+10              Line 10( 60) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.2000000E+02 -2.7411026E-09  0.0000000E+00  0.0000000E+00  1.7131892E-03  8.2452800E+10              Line 10( 61) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 1
  0.0000000E+00  1.0143487E+00  1.0000000E+05  4.0000000E+04 -9.4552021E+01  8.2452800E+10              Line 10(  1) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.2000000E+01  9.2385683E-01  5.8224144E+05  3.8665100E+04 -1.2793133E+02  8.2452800E+10              Line 10(  2) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.4000000E+01  8.3438180E-01  1.0459591E+06  3.6922995E+04 -1.6241952E+02  8.2452800E+10              Line 10(  3) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6000000E+01  7.4673348E-01  1.4861057E+06  3.4763900E+04 -1.9742958E+02  8.2452800E+10              Line 10(  4) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.8000000E+01  6.6168058E-01  1.8975628E+06  3.2185287E+04 -2.3233921E+02  8.2452800E+10              Line 10(  5) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.0000000E+01  5.7994168E-01  2.2752317E+06  2.9192303E+04 -2.6649147E+02  8.2452800E+10              Line 10(  6) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.2000000E+01  5.0217637E-01  2.6141285E+06  2.5798184E+04 -2.9919504E+02  8.2452800E+10              Line 10(  7) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  8.4000000E+01  4.2897652E-01  2.9094847E+06  2.2024670E+04 -3.2972403E+02  8.2452800E+10              Line 10(  8) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  9.6000000E+01  3.6085794E-01  3.1568524E+06  1.7902425E+04 -3.5731683E+02  8.2452800E+10              Line 10(  9) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.0800000E+02  2.9825267E-01  3.3522152E+06  1.3471482E+04 -3.8117353E+02  8.2452800E+10              Line 10( 10) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.2000000E+02  2.4150188E-01  3.4921036E+06  8.1125941E+03 -5.1197452E+02  8.2452800E+10              Line 10( 11) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.3200000E+02  1.9084989E-01  3.5576578E+06  1.8690354E+03 -5.2861859E+02  8.2452800E+10              Line 10( 12) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.4400000E+02  1.4641118E-01  3.5464695E+06 -4.4716081E+03 -5.2815533E+02  8.2452800E+10              Line 10( 13) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.5600000E+02  1.0816622E-01  3.4586076E+06 -1.0696777E+04 -5.0937289E+02  8.2452800E+10              Line 10( 14) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.6800000E+02  7.5961553E-02  3.2967918E+06 -1.6581040E+04 -4.7133754E+02  8.2452800E+10              Line 10( 15) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.8000000E+02  4.9514583E-02  3.0665278E+06 -2.1887297E+04 -4.1303868E+02  8.2452800E+10              Line 10( 16) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.9200000E+02  2.8423162E-02  2.7762505E+06 -2.6330138E+04 -3.2743483E+02  8.2452800E+10              Line 10( 17) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.0400000E+02  1.2180335E-02  2.4383379E+06 -2.9189271E+04 -1.4908730E+02  8.2452800E+10              Line 10( 18) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.1600000E+02  1.9595144E-04  2.0785308E+06 -3.0099032E+04 -2.5395306E+00  8.2452800E+10              Line 10( 19) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.2800000E+02 -8.1583741E-03  1.7179950E+06 -2.9444630E+04  1.1160656E+02  8.2452800E+10              Line 10( 20) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.4000000E+02 -1.3512301E-02  1.3732305E+06 -2.7607528E+04  1.9457713E+02  8.2452800E+10              Line 10( 21) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.5200000E+02 -1.6467944E-02  1.0562453E+06 -2.4946093E+04  2.4899532E+02  8.2452800E+10              Line 10( 22) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.6400000E+02 -1.7578904E-02  7.7493089E+05 -2.1781422E+04  2.7844984E+02  8.2452800E+10              Line 10( 23) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.7600000E+02 -1.7336483E-02  5.3357797E+05 -1.8388170E+04  2.8709216E+02  8.2452800E+10              Line 10( 24) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.8800000E+02 -1.6162193E-02  3.3347314E+05 -1.4989921E+04  2.7928269E+02  8.2452800E+10              Line 10( 25) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.0000000E+02 -1.4405507E-02  1.7352677E+05 -1.1758430E+04  2.5929913E+02  8.2452800E+10              Line 10( 26) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.1200000E+02 -1.2345765E-02  5.0889177E+04 -8.8159589E+03  2.3111272E+02  8.2452800E+10              Line 10( 27) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.2400000E+02 -1.0197147E-02 -3.8477075E+04 -6.2398873E+03  1.9823254E+02  8.2452800E+10              Line 10( 28) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.3600000E+02 -8.1157280E-03 -9.9291121E+04 -4.0688135E+03  1.6361308E+02  8.2452800E+10              Line 10( 29) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.4800000E+02 -6.2077160E-03 -1.3652754E+05 -2.3094324E+03  1.2961711E+02  8.2452800E+10              Line 10( 30) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6000000E+02 -4.5381431E-03 -1.5507526E+05 -9.4358639E+02  9.8023891E+01  8.2452800E+10              Line 10( 31) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.7200000E+02 -3.1394019E-03 -1.5948045E+05  6.4985659E+01  7.0071451E+01  8.2452800E+10              Line 10( 32) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.8400000E+02 -2.0191860E-03 -1.5376750E+05  7.6454663E+02  4.6522045E+01  8.2452800E+10              Line 10( 33) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.9600000E+02 -1.1675178E-03 -1.4132852E+05  1.2101202E+03  2.7740224E+01  8.2452800E+10              Line 10( 34) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.0800000E+02 -5.6267340E-04 -1.2487026E+05  1.4592071E+03  1.3774245E+01  8.2452800E+10              Line 10( 35) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.2000000E+02 -1.7590911E-04 -1.0640671E+05  2.2015117E+03  1.0994320E+02  8.2452800E+10              Line 10( 36) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.3200000E+02  2.5020785E-05 -7.2092751E+04  2.7673429E+03 -1.5637991E+01  8.2452800E+10              Line 10( 37) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.4400000E+02  1.0004403E-04 -4.0018074E+04  2.2983499E+03 -6.2527518E+01  8.2452800E+10              Line 10( 38) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.5600000E+02  1.0517756E-04 -1.6940370E+04  1.5287689E+03 -6.5735974E+01  8.2452800E+10              Line 10( 39) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.6800000E+02  8.0725517E-05 -3.3256878E+03  8.3163238E+02 -5.0453448E+01  8.2452800E+10              Line 10( 40) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.8000000E+02  5.0465315E-05  3.0242785E+03  3.3966676E+02 -3.1540822E+01  8.2452800E+10              Line 10( 41) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.9200000E+02  2.5486876E-05  4.8318382E+03  5.4846036E+01 -1.5929298E+01  8.2452800E+10              Line 10( 42) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.0400000E+02  8.9470190E-06  4.3447352E+03 -7.4281071E+01 -5.5918868E+00  8.2452800E+10              Line 10( 43) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.1600000E+02 -4.9593546E-09  3.0516417E+03 -1.0781379E+02  3.0995966E-03  8.2452800E+10              Line 10( 44) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.2800000E+02 -3.6273866E-06  1.7584616E+03 -9.4192497E+01  2.2671166E+00  8.2452800E+10              Line 10( 45) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.4000000E+02 -4.1787421E-06  7.9143915E+02 -6.4919514E+01  2.6117138E+00  8.2452800E+10              Line 10( 46) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.5200000E+02 -3.3478858E-06  2.0036529E+02 -3.6694659E+01  2.0924286E+00  8.2452800E+10              Line 10( 47) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.6400000E+02 -2.1671007E-06 -8.9433840E+01 -1.6013460E+01  1.3544379E+00  8.2452800E+10              Line 10( 48) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.7600000E+02 -1.1425077E-06 -1.8417829E+02 -3.6024286E+00  7.1406731E-01  8.2452800E+10              Line 10( 49) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.8800000E+02 -4.3957356E-07 -1.7606488E+02  2.3303762E+00  2.7473347E-01  8.2452800E+10              Line 10( 50) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.0000000E+02 -4.4128570E-08 -1.2835910E+02  4.1442591E+00  2.7580356E-02  8.2452800E+10              Line 10( 51) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.1200000E+02  1.2714319E-07 -7.6659330E+01  3.8329543E+00 -7.9464494E-02  8.2452800E+10              Line 10( 52) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.2400000E+02  1.6453298E-07 -3.6389061E+01  2.7391687E+00 -1.0283311E-01  8.2452800E+10              Line 10( 53) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.3600000E+02  1.3837096E-07 -1.0920404E+01  1.6032789E+00 -8.6481848E-02  8.2452800E+10              Line 10( 54) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.4800000E+02  9.3136953E-08  2.0967728E+00  7.3512425E-01 -5.8210596E-02  8.2452800E+10              Line 10( 55) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.6000000E+02  5.1564866E-08  6.7312581E+00  1.9249243E-01 -3.2228041E-02  8.2452800E+10              Line 10( 56) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.7200000E+02  2.1748610E-08  6.7237299E+00 -8.2433109E-02 -1.3592881E-02  8.2452800E+10              Line 10( 57) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.8400000E+02  3.6750371E-09  4.7576525E+00 -1.7777179E-01 -2.2968982E-03  8.2452800E+10              Line 10( 58) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.9600000E+02 -6.0895160E-09  2.4599908E+00 -1.6871749E-01  3.8059475E-03  8.2452800E+10              Line 10( 59) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.0800000E+02 -1.1557809E-08  7.0995601E-01 -1.0254002E-01  7.2236306E-03  8.2452800E+10              Line 10( 60) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.2000000E+02 -1.5786197E-08  0.0000000E+00  0.0000000E+00  9.8663729E-03  8.2452800E+10              Line 10( 61) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 2
  0.0000000E+00  1.6588292E-01 -2.2498664E+06  3.0000000E+04 -5.1707123E+01  8.2452800E+10              Line 10(  1) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.2000000E+01  1.6391828E-01 -1.8933928E+06  2.9258426E+04 -7.1888471E+01  8.2452800E+10              Line 10(  2) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.4000000E+01  1.5864691E-01 -1.5469405E+06  2.8266710E+04 -9.3397531E+01  8.2452800E+10              Line 10(  3) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6000000E+01  1.5067388E-01 -1.2136673E+06  2.7011521E+04 -1.1580077E+02  8.2452800E+10              Line 10(  4) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.8000000E+01  1.4058124E-01 -8.9685747E+05  2.5484871E+04 -1.3864076E+02  8.2452800E+10              Line 10(  5) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.0000000E+01  1.2892228E-01 -5.9985525E+05  2.3684396E+04 -1.6143846E+02  8.2452800E+10              Line 10(  6) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.2000000E+01  1.1621570E-01 -3.2599541E+05  2.1613588E+04 -1.8369620E+02  8.2452800E+10              Line 10(  7) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  8.4000000E+01  1.0293978E-01 -7.8530885E+04  1.9282005E+04 -2.0490095E+02  8.2452800E+10              Line 10(  8) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  9.6000000E+01  8.9526718E-02  1.3944162E+05  1.6705434E+04 -2.2452758E+02  8.2452800E+10              Line 10(  9) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.0800000E+02  7.6357180E-02  3.2505779E+05  1.3906021E+04 -2.4204124E+02  8.2452800E+10              Line 10( 10) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.2000000E+02  6.3755340E-02  4.7576326E+05  1.1086872E+04 -2.2781691E+02  8.2452800E+10              Line 10( 11) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.3200000E+02  5.1984399E-02  5.9358000E+05  8.2815314E+03 -2.3973989E+02  8.2452800E+10              Line 10( 12) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.4400000E+02  4.1250118E-02  6.7677054E+05  5.3760901E+03 -2.4450032E+02  8.2452800E+10              Line 10( 13) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.5600000E+02  3.1697785E-02  7.2463483E+05  2.4600025E+03 -2.4151428E+02  8.2452800E+10              Line 10( 14) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.6800000E+02  2.3410993E-02  7.3759451E+05 -3.7169264E+02 -2.3043491E+02  8.2452800E+10              Line 10( 15) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.8000000E+02  1.6412376E-02  7.1724275E+05 -2.8178241E+03 -1.7725366E+02  8.2452800E+10              Line 10( 16) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  1.9200000E+02  1.0666391E-02  6.7124119E+05 -4.6186070E+03 -1.2287682E+02  8.2452800E+10              Line 10( 17) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.0400000E+02  6.0926967E-03  6.0742815E+05 -5.8033156E+03 -7.4574607E+01  8.2452800E+10              Line 10( 18) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.1600000E+02  2.5798478E-03  5.3277027E+05 -6.4513722E+03 -3.3434828E+01  8.2452800E+10              Line 10( 19) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.2800000E+02 -2.5423956E-06  4.5320474E+05 -6.6517725E+03  3.4779972E-02  8.2452800E+10              Line 10( 20) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.4000000E+02 -1.7934315E-03  3.7356506E+05 -6.4966113E+03  2.5825414E+01  8.2452800E+10              Line 10( 21) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.5200000E+02 -2.9319065E-03  2.9757900E+05 -6.0756763E+03  4.4330427E+01  8.2452800E+10              Line 10( 22) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.6400000E+02 -3.5506736E-03  2.2792455E+05 -5.4722377E+03  5.6242670E+01  8.2452800E+10              Line 10( 23) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.7600000E+02 -3.7713810E-03  1.6632925E+05 -4.7600573E+03  6.2454069E+01  8.2452800E+10              Line 10( 24) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  2.8800000E+02 -3.7016020E-03  1.1369827E+05 -4.0015508E+03  6.3963683E+01  8.2452800E+10              Line 10( 25) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.0000000E+02 -3.4332543E-03  7.0258214E+04 -3.2469772E+03  6.1798577E+01  8.2452800E+10              Line 10( 26) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.1200000E+02 -3.0422038E-03  3.5704880E+04 -2.5344854E+03  5.6950056E+01  8.2452800E+10              Line 10( 27) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.2400000E+02 -2.5887965E-03  9.3461186E+03 -1.8908279E+03  5.0326203E+01  8.2452800E+10              Line 10( 28) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.3600000E+02 -2.1190665E-03 -9.7673020E+03 -1.3325483E+03  4.2720381E+01  8.2452800E+10              Line 10( 29) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.4800000E+02 -1.6663947E-03 -2.2727282E+04 -8.6746012E+02  3.4794322E+01  8.2452800E+10              Line 10( 30) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.6000000E+02 -1.2534151E-03 -3.0672910E+04 -4.9625160E+02  2.7073766E+01  8.2452800E+10              Line 10( 31) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.7200000E+02 -8.9400426E-04 -3.4714559E+04 -2.1408395E+02  1.9954175E+01  8.2452800E+10              Line 10( 32) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.8400000E+02 -5.9522081E-04 -3.5876744E+04 -1.2075574E+01  1.3713887E+01  8.2452800E+10              Line 10( 33) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  3.9600000E+02 -3.5909442E-04 -3.5057864E+04  1.2140025E+02  8.5320835E+00  8.2452800E+10              Line 10( 34) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.0800000E+02 -1.8419498E-04 -3.3004241E+04  1.9964731E+02  4.5090930E+00  8.2452800E+10              Line 10( 35) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.2000000E+02 -6.6935911E-05 -3.0295544E+04  4.7771153E+02  4.1834944E+01  8.2452800E+10              Line 10( 36) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.3200000E+02 -2.5866109E-06 -2.1557325E+04  7.3842099E+02  1.6166318E+00  8.2452800E+10              Line 10( 37) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.4400000E+02  2.4113818E-05 -1.2582546E+04  6.5769396E+02 -1.5071136E+01  8.2452800E+10              Line 10( 38) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.5600000E+02  2.8839414E-05 -5.7758125E+03  4.5911934E+02 -1.8024634E+01  8.2452800E+10              Line 10( 39) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.6800000E+02  2.3477820E-05 -1.5636179E+03  2.6292971E+02 -1.4673637E+01  8.2452800E+10              Line 10( 40) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.8000000E+02  1.5385440E-05  5.3584602E+02  1.1719249E+02 -9.6158998E+00  8.2452800E+10              Line 10( 41) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  4.9200000E+02  8.2288899E-06  1.2505268E+03  2.8638754E+01 -5.1430562E+00  8.2452800E+10              Line 10( 42) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.0400000E+02  3.2563271E-06  1.2243890E+03 -1.4430810E+01 -2.0352045E+00  8.2452800E+10              Line 10( 43) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.1600000E+02  4.2210315E-07  9.0496799E+02 -2.8224924E+01 -2.6381447E-01  8.2452800E+10              Line 10( 44) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.2800000E+02 -8.3163610E-07  5.4739964E+02 -2.6689175E+01  5.1977256E-01  8.2452800E+10              Line 10( 45) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.4000000E+02 -1.1293672E-06  2.6458294E+02 -1.9335413E+01  7.0585451E-01  8.2452800E+10              Line 10( 46) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.5200000E+02 -9.6501647E-07  8.3363073E+01 -1.1481474E+01  6.0313529E-01  8.2452800E+10              Line 10( 47) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.6400000E+02 -6.5507597E-07 -1.1019868E+01 -5.4061273E+00  4.0942248E-01  8.2452800E+10              Line 10( 48) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.7600000E+02 -3.6438117E-07 -4.6444047E+01 -1.5831631E+00  2.2773823E-01  8.2452800E+10              Line 10( 49) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  5.8800000E+02 -1.5479874E-07 -4.9065809E+01  3.6376159E-01  9.6749212E-02  8.2452800E+10              Line 10( 50) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.0000000E+02 -3.0907477E-08 -3.7747116E+01  1.0601599E+00  1.9317173E-02  8.2452800E+10              Line 10( 51) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.1200000E+02  2.7060195E-08 -2.3640157E+01  1.0745872E+00 -1.6912622E-02  8.2452800E+10              Line 10( 52) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.2400000E+02  4.3741425E-08 -1.1964488E+01  8.0908113E-01 -2.7338391E-02  8.2452800E+10              Line 10( 53) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.3600000E+02  3.9527232E-08 -4.2234567E+00  4.9682367E-01 -2.4704520E-02  8.2452800E+10              Line 10( 54) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.4800000E+02  2.7936967E-08 -3.9139077E-02  2.4383293E-01 -1.7460604E-02  8.2452800E+10              Line 10( 55) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.6000000E+02  1.6278347E-08  1.6308584E+00  7.8025500E-02 -1.0173967E-02  8.2452800E+10              Line 10( 56) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.7200000E+02  7.4679460E-09  1.8355198E+00 -1.1023099E-02 -4.6674663E-03  8.2452800E+10              Line 10( 57) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.8400000E+02  1.8631955E-09  1.3677455E+00 -4.6014879E-02 -1.1644972E-03  8.2452800E+10              Line 10( 58) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  6.9600000E+02 -1.3528508E-09  7.3204480E-01 -4.7928672E-02  8.4553173E-04  8.2452800E+10              Line 10( 59) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.0800000E+02 -3.2904146E-09  2.1797277E-01 -3.0516427E-02  2.0565092E-03  8.2452800E+10              Line 10( 60) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
  7.2000000E+02 -4.8472992E-09  0.0000000E+00  0.0000000E+00  3.0295620E-03  8.2452800E+10              Line 10( 61) : nodal depth(in), y(in), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)
    0                                                                                                   Line 11: Num. points on Ytop vs. Length curve for load case 3
  2.0000000E+04  3.3722886E-01  1.4219231E+06  2.0000000E+04 -2.7768969E-03                             Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)
  4.0000000E+04  1.0143487E+00  3.5576578E+06  4.0000000E+04 -7.5482680E-03                             Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)
  3.0000000E+04  1.6588292E-01 -2.2498664E+06  3.0000000E+04 -2.3129646E-18                             Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)
    0    0    0                                                                                         Line 16: Number pushover steps computed, pushover BC type
    0  0.0000000E+00  0.0000000E+00                                                                     Line 18: Number of buckling points computed, Vtop, Mtop
