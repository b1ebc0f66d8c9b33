#include "core/db/conexao.h"
#include "core/db/configuracao_ini.h"
#include "core/db/erro_banco.h"
#include "core/records/chaves.h"
#include "core/records/usuarios.h"

#include "arquivos_outros_programas.h"
#include "teste_main.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <latch>
#include <thread>
#include <tuple>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace arv;
using namespace arv::db;
using namespace Qt::StringLiterals;

namespace {

void escrever(const QString &caminho, const QByteArray &conteudo)
{
    QFile f(caminho);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(conteudo);
}

// Points the installation folder elsewhere for one test.
class OutraInstalacao {
public:
    OutraInstalacao() : anterior_(qgetenv("ARVENTIS_HOME")) { qputenv("ARVENTIS_HOME", QFile::encodeName(dir_.path())); }
    ~OutraInstalacao() { qputenv("ARVENTIS_HOME", anterior_); }
    QString arquivo(const char *nome) const { return dir_.path() + u'/' + QString::fromLatin1(nome); }
    // The settings files of the tests' own installation, which reach the test server.
    void copiarArquivosDoTeste() const
    {
        const QDir origem(QFile::decodeName(anterior_));
        for (const QString &nome : origem.entryList({QStringLiteral("*.INI")}, QDir::Files))
            QVERIFY(QFile::copy(origem.filePath(nome), dir_.path() + u'/' + nome));
    }

private:
    QTemporaryDir dir_;
    QByteArray anterior_;
};

// A server that takes connections (the system completes them) and never says a
// word: what a workstation meets when the server host hangs or a firewall eats
// the replies.
class ServidorMudo {
public:
    ServidorMudo()
    {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd_, reinterpret_cast<sockaddr *>(&a), sizeof a);
        listen(fd_, 16);
        socklen_t n = sizeof a;
        getsockname(fd_, reinterpret_cast<sockaddr *>(&a), &n);
        porta_ = ntohs(a.sin_port);
    }
    ~ServidorMudo() { close(fd_); }
    QString porta() const { return QString::number(porta_); }

private:
    int fd_ = -1;
    int porta_ = 0;
};

// Ends a connection on the server side, as a restart or a network break would.
void matar(const QString &idConexao)
{
    Conexao c = abrirPorTexto(teste::BancoTeste::atual().textoConexao());
    c.executar(QStringLiteral("KILL CONNECTION ") + QString::number(idConexao.toLongLong()));
    QThread::msleep(100);
}

} // namespace

class tst_Conexao : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { estadoIni() = EstadoIni{}; }
    void cleanupTestCase() { estadoIni() = EstadoIni{}; }

    void arquivoPorNome_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("arquivo");
        QTest::newRow("ARVENTIS") << "ARVENTIS" << "ARVENTIS18.INI";
        QTest::newRow("LOG") << "ARVENTIS_LOG" << "ARVENTIS18_LOG.INI";
        QTest::newRow("DOC") << "ARVENTIS_DOC" << "ARVENTIS18_DOC.INI";
        QTest::newRow("CEP") << "CEP" << "ARVENTIS18_CEP.INI";
        QTest::newRow("ARVENTIS18_CEP") << "ARVENTIS18_CEP" << "ARVENTIS18_CEP.INI";
        QTest::newRow("IMPRESSAO") << "IMPRESSAO" << "ARVENTIS18_IMPR.INI";
        QTest::newRow("ARVENTIS_IMPR") << "ARVENTIS_IMPR" << "ARVENTIS18_IMPR.INI";
        QTest::newRow("CONFARV") << "CONFARV" << "ARVENTIS18_CONFARV.INI";
        QTest::newRow("ARVENTIS_CONFARV") << "ARVENTIS_CONFARV" << "ARVENTIS18_CONFARV.INI";
        QTest::newRow("SPED") << "ARVENTIS_SPED" << "ARVENTIS18_SPED.INI";
        QTest::newRow("ZTR") << "ARVENTIS_ZTR" << "ARVENTIS18_ZTR.INI";
        QTest::newRow("FINANCEIRO") << "FINANCEIRO" << "FINANCEIRO.INI";
        QTest::newRow("letter case") << "arventis" << "";
        QTest::newRow("leading blank") << " ARVENTIS" << "";
        QTest::newRow("unknown") << "VENDAS" << "";
    }
    void arquivoPorNome()
    {
        QFETCH(QString, nome);
        QFETCH(QString, arquivo);
        const QString r = arquivoDaConexao(nome);
        if (arquivo.isEmpty())
            QVERIFY(r.isEmpty());
        else
            QCOMPARE(r.section(u'/', -1), arquivo);
    }

    void nomeDesconhecidoNaoConecta()
    {
        QVERIFY(!ABRIR_CONEXAO(QStringLiteral("arventis")).conectado());
        QVERIFY(!ABRIR_CONEXAO(QStringLiteral(" ARVENTIS")).conectado());
        QVERIFY(teste::Servicos::atual().mensagens.vistas().empty());
    }

    void embaralhar()
    {
        QString s = QStringLiteral("abc");
        QCOMPARE(EMBARALHAR_SENHA(s), QStringLiteral("cfe"));
        QString volta = QStringLiteral("cfe");
        QCOMPARE(EMBARALHAR_SENHA(volta), QStringLiteral("abc"));

        QString comBrancos = QStringLiteral("  abc ");
        QCOMPARE(EMBARALHAR_SENHA(comBrancos), QStringLiteral("cfe"));
        QCOMPARE(comBrancos, QStringLiteral("abc"));

        QString longa = QStringLiteral("Senha.Muito-Longa_123 com espaço");
        const QString original = longa;
        QString e = EMBARALHAR_SENHA(longa);
        QCOMPARE(EMBARALHAR_SENHA(e), original);
    }

    void linhasDoArquivo()
    {
        OutraInstalacao inst;
        // Key letter case must match; values come from fixed positions, trimmed; the last line wins.
        QString senha = QStringLiteral("abc");
        const QByteArray embaralhada = EMBARALHAR_SENHA(senha).toLatin1();
        escrever(inst.arquivo("ARVENTIS18.INI"),
                 "Servidor =   host1   \r\n"
                 "usuario=joao\r\n"
                 "Usuario=outro\r\n"
                 "senha = zzz\r\n"
                 "Senha = " + embaralhada + "\r\n"
                 "Banco = primeiro\r\n"
                 "Banco = segundo\r\n"
                 "qualquer coisa\r\n");
        QVERIFY(lerArquivoIni(inst.arquivo("ARVENTIS18.INI")));
        QCOMPARE(estadoIni().servidor, QStringLiteral("host1"));
        QCOMPARE(estadoIni().usuario, QStringLiteral("joao"));
        QCOMPARE(estadoIni().senha, QStringLiteral("abc"));
        QCOMPARE(estadoIni().banco, QStringLiteral("segundo"));
        QCOMPARE(estadoIni().linha, QStringLiteral("qualquer coisa"));

        // Characters between key and value position are skipped, whatever they are.
        escrever(inst.arquivo("ARVENTIS18_DOC.INI"), "BancoXYdoc\r\nServidor:::h2\r\nusuario:maria\r\n");
        QVERIFY(lerArquivoIni(inst.arquivo("ARVENTIS18_DOC.INI")));
        QCOMPARE(estadoIni().banco, QStringLiteral("doc"));
        QCOMPARE(estadoIni().servidor, QStringLiteral("h2"));
        QCOMPARE(estadoIni().usuario, QStringLiteral("maria"));
        QCOMPARE(estadoIni().senha, QString()); // not the password of the file read before

        QVERIFY(!lerArquivoIni(inst.arquivo("NAO_EXISTE.INI")));
        QVERIFY(!ABRIR_CONEXAO(QStringLiteral("ARVENTIS_ZTR")).conectado()); // no such file there

        // The stored form of a password is scrambled and may hold any byte but a
        // NUL: "mypass" is stored with a DEL (an "s" against its position's mask),
        // as the suite's other programs store it, and reads back.
        QString mypass = QStringLiteral("mypass");
        const QByteArray comDel = EMBARALHAR_SENHA(mypass).toLatin1();
        QVERIFY(comDel.contains('\x7f'));
        escrever(inst.arquivo("ARVENTIS18_LOG.INI"),
                 "Servidor = h3\r\nusuario=ana\r\nSenha = " + comDel + "\r\nBanco = log\r\n");
        QVERIFY(lerArquivoIni(inst.arquivo("ARVENTIS18_LOG.INI")));
        QCOMPARE(estadoIni().senha, QStringLiteral("mypass"));
    }

    void textoDeConexao()
    {
        EstadoIni e;
        e.servidor = QStringLiteral("srv");
        e.usuario = QStringLiteral("u");
        e.senha = QStringLiteral("p");
        e.banco = QStringLiteral("b");
        QCOMPARE(textoConexao(e),
                 QStringLiteral("driver={MySQL ODBC 3.51 Driver};server=srv;uid=u;pwd=p;database=b"));
        e.porta = QStringLiteral("3392");
        QCOMPARE(textoConexao(e),
                 QStringLiteral("driver={MySQL ODBC 3.51 Driver};server=srv;uid=u;pwd=p;database=b;port=3392"));
        // A password cannot add attributes to the connection text.
        e.porta.clear();
        e.senha = QStringLiteral("x;database=outro");
        QCOMPARE(textoConexao(e),
                 QStringLiteral("driver={MySQL ODBC 3.51 Driver};server=srv;uid=u;pwd={x;database=outro};database=b"));
    }

    void senhaErradaNaoConectaEFalhaDepois()
    {
        OutraInstalacao inst;
        QString errada = QStringLiteral("nao-e-esta");
        escrever(inst.arquivo("ARVENTIS18.INI"),
                 "Servidor = 127.0.0.1\r\nusuario=arventis\r\nSenha = " + EMBARALHAR_SENHA(errada).toLatin1()
                     + "\r\nBanco = arventis18\r\nPorta = " + qgetenv("ARV_TEST_PORT") + "\r\n");
        Conexao c = ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        QVERIFY(!c.conectado());
        QVERIFY(teste::Servicos::atual().mensagens.vistas().empty());
        QVERIFY_THROWS_EXCEPTION(ErroBanco, c.consultar(QStringLiteral("SELECT 1")));
    }

    // A port the reader cannot take whole is refused with a message, never read in
    // part: "4901_4902_4903" would otherwise reach the driver as 4901.
    void portaMalFormadaRecusada_data()
    {
        QTest::addColumn<QByteArray>("porta");
        QTest::addColumn<bool>("aceita");
        QTest::addColumn<QString>("citada"); // as the message shows it: printable text only
        QTest::newRow("varias portas") << QByteArray("4901_4902_4903") << false << u"4901_4902_4903"_s;
        QTest::newRow("lista com virgula") << QByteArray("4901,4902") << false << u"4901,4902"_s;
        QTest::newRow("letras") << QByteArray("33a9") << false << u"33a9"_s;
        QTest::newRow("negativa") << QByteArray("-3306") << false << u"-3306"_s;
        QTest::newRow("zero") << QByteArray("0") << false << u"0"_s;
        QTest::newRow("acima do limite") << QByteArray("65536") << false << u"65536"_s;
        QTest::newRow("bytes de controle") << QByteArray("33\x01\x02\x7f" "06") << false << u"33?06"_s;
        QTest::newRow("a do servidor de testes") << qgetenv("ARV_TEST_PORT") << true << QString();
    }

    void portaMalFormadaRecusada()
    {
        QFETCH(QByteArray, porta);
        QFETCH(bool, aceita);
        QFETCH(QString, citada);
        OutraInstalacao inst;
        escrever(inst.arquivo("ARVENTIS18.INI"),
                 "Servidor = 127.0.0.1\r\nusuario=arventis\r\nBanco = arventis18\r\nPorta = " + porta + "\r\n");
        QCOMPARE(lerArquivoIni(inst.arquivo("ARVENTIS18.INI")), aceita);
        if (aceita) {
            QCOMPARE(erroUltimaLeituraIni(), QString());
            QCOMPARE(estadoIni().porta, QString::fromLatin1(porta));
            return;
        }
        Conexao c = ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        QVERIFY(!c.conectado());
        const QString esperado =
            QStringLiteral("Porta inválida em ARVENTIS18.INI: \"") + citada + QStringLiteral("\" (deve ser um número de 1 a 65535)");
        QCOMPARE(erroUltimaLeituraIni(), esperado);
        try {
            c.consultar(QStringLiteral("SELECT 1"));
            QFAIL("a refused connection ran a statement");
        } catch (const ErroBanco &e) {
            QCOMPARE(e.mensagem(), QStringLiteral("conexão com o banco de dados não aberta: ") + esperado);
        }
    }

    // The waits for the server's answers: a whole number of seconds after the "=",
    // into the connection text; a value the reader cannot take is refused, as a
    // port is. Without the lines the text stays the standard one (the defaults
    // are added when the link opens).
    void temposDeEspera_data()
    {
        QTest::addColumn<QByteArray>("linhas");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("erro");
        const QString base = QStringLiteral("driver={MySQL ODBC 3.51 Driver};server=127.0.0.1;uid=arventis;pwd=;database=arventis18");
        QTest::newRow("none") << QByteArray() << base << QString();
        QTest::newRow("both") << QByteArray("TempoLeitura = 120\r\nTempoEscrita=20\r\n")
                              << base + QStringLiteral(";READ_TIMEOUT=120;WRITE_TIMEOUT=20") << QString();
        QTest::newRow("read only, blanks") << QByteArray("TempoLeitura   =   45  \r\n")
                                           << base + QStringLiteral(";READ_TIMEOUT=45") << QString();
        QTest::newRow("zero") << QByteArray("TempoLeitura = 0\r\n") << QString()
                              << QStringLiteral("TempoLeitura inválido em ARVENTIS18.INI: \"0\" (deve ser um número de "
                                                "segundos de 1 a 86400)");
        QTest::newRow("not a number") << QByteArray("TempoEscrita = 30s\r\n") << QString()
                                      << QStringLiteral("TempoEscrita inválido em ARVENTIS18.INI: \"30s\" (deve ser um "
                                                        "número de segundos de 1 a 86400)");
        QTest::newRow("over a day") << QByteArray("TempoLeitura = 86401\r\n") << QString()
                                    << QStringLiteral("TempoLeitura inválido em ARVENTIS18.INI: \"86401\" (deve ser um "
                                                      "número de segundos de 1 a 86400)");
        // A control character anywhere after the key, as in any other value.
        QTest::newRow("tab before the =") << QByteArray("TempoLeitura\t= 20\r\n") << QString()
                                          << u"TempoLeitura inválido em ARVENTIS18.INI: a linha \"TempoLeitura = 20\" tem "
                                             "um caractere de controle na posição 13"_s;
        QTest::newRow("tab after the number") << QByteArray("TempoEscrita = 20\t\r\n") << QString()
                                              << u"TempoEscrita inválido em ARVENTIS18.INI: a linha \"TempoEscrita = 20 \" "
                                                 "tem um caractere de controle na posição 18"_s;
        QTest::newRow("DEL in the number") << QByteArray("TempoLeitura = 2\x7f" "0\r\n") << QString()
                                           << u"TempoLeitura inválido em ARVENTIS18.INI: a linha \"TempoLeitura = 2?0\" "
                                              "tem um caractere de controle na posição 17"_s;
    }
    void temposDeEspera()
    {
        QFETCH(QByteArray, linhas);
        QFETCH(QString, texto);
        QFETCH(QString, erro);
        OutraInstalacao inst;
        escrever(inst.arquivo("ARVENTIS18.INI"), "Servidor = 127.0.0.1\r\nusuario=arventis\r\nBanco = arventis18\r\n" + linhas);
        QCOMPARE(lerArquivoIni(inst.arquivo("ARVENTIS18.INI")), erro.isEmpty());
        QCOMPARE(erroUltimaLeituraIni(), erro);
        if (erro.isEmpty())
            QCOMPARE(textoConexao(estadoIni()), texto);
    }

    // Written by the settings writer only when asked for, and read back the same.
    void temposGravados()
    {
        OutraInstalacao inst;
        ParametrosIni p;
        p.usuario = QStringLiteral("arventis");
        p.senha = QStringLiteral("segredo");
        p.tempoLeitura = QStringLiteral("75");
        QString motivo;
        QVERIFY2(escreverArquivosIni(inst.arquivo(""), p, &motivo), qPrintable(motivo));
        QVERIFY(lerArquivoIni(inst.arquivo("ARVENTIS18.INI")));
        QCOMPARE(estadoIni().tempoLeitura, QStringLiteral("75"));
        QCOMPARE(estadoIni().tempoEscrita, QString());
    }

    // Each file is read on its own: what one file lacks is never taken from the
    // file read before it, however it was damaged.
    void nadaDeOutroArquivo()
    {
        OutraInstalacao inst;
        QString senha = QStringLiteral("segredo");
        escrever(inst.arquivo("ARVENTIS18_LOG.INI"),
                 "Servidor = 10.0.0.9\r\nusuario=logger\r\nSenha = " + EMBARALHAR_SENHA(senha).toLatin1()
                     + "\r\nBanco = arventis18_log\r\nPorta = 4999\r\nTempoLeitura = 7\r\nTempoEscrita = 8\r\n");
        QVERIFY(lerArquivoIni(inst.arquivo("ARVENTIS18_LOG.INI")));
        // No password, port or waits: an empty password and the defaults, not the log file's.
        escrever(inst.arquivo("ARVENTIS18.INI"), "Servidor = 127.0.0.1\r\nusuario=arventis\r\nBanco = arventis18\r\n");
        QVERIFY(lerArquivoIni(inst.arquivo("ARVENTIS18.INI")));
        QCOMPARE(textoConexao(estadoIni()),
                 u"driver={MySQL ODBC 3.51 Driver};server=127.0.0.1;uid=arventis;pwd=;database=arventis18"_s);
        QCOMPARE(estadoIni().senha, QString());
        QCOMPARE(estadoIni().porta, QString());
        QCOMPARE(estadoIni().tempoLeitura, QString());
        QCOMPARE(estadoIni().tempoEscrita, QString());
    }

    // A settings file cut, emptied, overwritten or saved by another editor in
    // another encoding is refused with the file and what it lacks, even right
    // after another file was read: the connection never opens on that file's
    // database (the log database, before) nor on none at all.
    void arquivoDanificadoRecusado_data()
    {
        QTest::addColumn<QString>("dano");
        QTest::addColumn<QString>("motivo");
        const QString faltaTudo = u"ARVENTIS18.INI não tem \"Servidor\", \"usuario\" nem \"Banco\" (as linhas faltam ou "
                                  "estão vazias)"_s;
        const QString outraCodificacao = u"ARVENTIS18.INI está gravado em %1, e os arquivos de configuração são lidos "
                                         "como texto ANSI: grave-o de novo como ANSI"_s;
        QTest::newRow("cortado na linha do banco")
            << u"cortado"_s << u"ARVENTIS18.INI não tem \"Banco\" (a linha falta ou está vazia)"_s;
        QTest::newRow("esvaziado") << u"vazio"_s
                                   << u"ARVENTIS18.INI está vazio: não tem \"Servidor\", \"usuario\" nem \"Banco\""_s;
        QTest::newRow("so linhas em branco")
            << u"brancos"_s << u"ARVENTIS18.INI está vazio: não tem \"Servidor\", \"usuario\" nem \"Banco\""_s;
        QTest::newRow("lixo") << u"lixo"_s << faltaTudo;
        QTest::newRow("zerado por uma queda de energia") << u"zeros"_s << faltaTudo;
        QTest::newRow("UTF-16LE com BOM e CRLF (Bloco de Notas)") << u"utf16le"_s << outraCodificacao.arg(u"UTF-16"_s);
        QTest::newRow("UTF-16BE com BOM") << u"utf16be"_s << outraCodificacao.arg(u"UTF-16"_s);
        QTest::newRow("UTF-8 com BOM") << u"utf8bom"_s << outraCodificacao.arg(u"UTF-8 com BOM"_s);
        QTest::newRow("sem a linha do banco")
            << u"-Banco"_s << u"ARVENTIS18.INI não tem \"Banco\" (a linha falta ou está vazia)"_s;
        QTest::newRow("sem o servidor")
            << u"-Servidor"_s << u"ARVENTIS18.INI não tem \"Servidor\" (a linha falta ou está vazia)"_s;
        QTest::newRow("sem usuario nem banco")
            << u"-usuario-Banco"_s << u"ARVENTIS18.INI não tem \"usuario\" nem \"Banco\" (as linhas faltam ou estão vazias)"_s;
        QTest::newRow("banco vazio") << u"Banco vazio"_s
                                     << u"ARVENTIS18.INI não tem \"Banco\" (a linha falta ou está vazia)"_s;
        QTest::newRow("banco em outra caixa")
            << u"banco minusculo"_s << u"ARVENTIS18.INI não tem \"Banco\" (a linha falta ou está vazia)"_s;
        // A control character inside a value: named with the file and the key at
        // once, never taken as part of a name (nor the password quoted).
        const QString banco = teste::BancoTeste::atual().nomeBanco(u"arventis"_s);
        QTest::newRow("NUL no banco") << u"controle:Banco"_s
                                      << u"Banco inválido em ARVENTIS18.INI: \"%1?%2\" (tem um caractere de controle na "
                                         "posição 4)"_s.arg(banco.left(3), banco.mid(3));
        QTest::newRow("tabulação no servidor")
            << u"controle:Servidor"_s
            << u"Servidor inválido em ARVENTIS18.INI: \"127.0.0.1 \" (tem um caractere de controle na posição 10)"_s;
        QTest::newRow("controle no usuario")
            << u"controle:usuario"_s
            << u"usuario inválido em ARVENTIS18.INI: \"arv?entis\" (tem um caractere de controle na posição 4)"_s;
        QTest::newRow("NUL na senha") << u"controle:Senha"_s
                                      << u"Senha inválida em ARVENTIS18.INI (tem um caractere de controle)"_s;
        // A DEL is a control character too, in every value.
        QTest::newRow("DEL no banco") << u"DEL:Banco"_s
                                      << u"Banco inválido em ARVENTIS18.INI: \"%1?%2\" (tem um caractere de controle na "
                                         "posição 4)"_s.arg(banco.left(3), banco.mid(3));
        QTest::newRow("DEL no servidor")
            << u"DEL:Servidor"_s
            << u"Servidor inválido em ARVENTIS18.INI: \"127.0.0.1?\" (tem um caractere de controle na posição 10)"_s;
        QTest::newRow("DEL no usuario")
            << u"DEL:usuario"_s
            << u"usuario inválido em ARVENTIS18.INI: \"arv?entis\" (tem um caractere de controle na posição 4)"_s;
        QTest::newRow("DEL na senha") << u"DEL:Senha"_s
                                      << u"Senha inválida em ARVENTIS18.INI (tem um caractere de controle)"_s;
    }
    void arquivoDanificadoRecusado()
    {
        QFETCH(QString, dano);
        QFETCH(QString, motivo);
        OutraInstalacao inst;
        inst.copiarArquivosDoTeste();
        QFile original(inst.arquivo("ARVENTIS18.INI"));
        QVERIFY(original.open(QIODevice::ReadOnly));
        const QByteArray bom = original.readAll();
        original.close();
        QVERIFY(bom.contains("\r\nBanco = "));

        // The file without the lines of the keys named.
        const auto sem = [&bom](const QStringList &chaves) {
            QByteArray r;
            for (const QByteArray &l : bom.split('\n')) {
                bool tirar = l.isEmpty();
                for (const QString &k : chaves)
                    tirar = tirar || l.startsWith(k.toLatin1());
                if (!tirar)
                    r += l + '\n';
            }
            return r;
        };
        QByteArray dados;
        if (dano == u"cortado") {
            dados = bom.left(bom.indexOf("\r\nBanco = ") + 5); // "...\r\nBan": a copy stopped short
        } else if (dano == u"brancos") {
            dados = "\r\n\r\n   \r\n";
        } else if (dano == u"lixo") {
            for (int i = 0; i < 700; ++i)
                dados += char((i * 131 + 17) % 256);
        } else if (dano == u"zeros") {
            dados = QByteArray(bom.size(), '\0');
        } else if (dano == u"utf16le" || dano == u"utf16be") {
            dados = teste::emUtf16ComBom(bom, dano == u"utf16le");
        } else if (dano == u"utf8bom") {
            dados = teste::emUtf8ComBom(bom);
        } else if (dano.startsWith(u'-')) {
            dados = sem(dano.split(u'-', Qt::SkipEmptyParts));
        } else if (dano == u"Banco vazio") {
            dados = sem({u"Banco"_s}) + "Banco =   \r\n";
        } else if (dano.startsWith(u"controle:")) {
            const QString chave = dano.mid(9);
            QByteArray linha;
            if (chave == u"Banco") {
                const QByteArray nome = teste::BancoTeste::atual().nomeBanco(u"arventis"_s).toLatin1();
                linha = "Banco = " + nome.left(3) + '\0' + nome.mid(3);
            } else if (chave == u"Servidor") {
                linha = "Servidor = 127.0.0.1\t";
            } else if (chave == u"usuario") {
                linha = "usuario=arv\x1b" "entis";
            } else {
                linha = QByteArray("Senha = ab\0cd", 13);
            }
            dados = sem({chave}) + linha + "\r\n";
        } else if (dano.startsWith(u"DEL:")) {
            const QString chave = dano.mid(4);
            QByteArray linha;
            if (chave == u"Banco") {
                const QByteArray nome = teste::BancoTeste::atual().nomeBanco(u"arventis"_s).toLatin1();
                linha = "Banco = " + nome.left(3) + '\x7f' + nome.mid(3);
            } else if (chave == u"Servidor") {
                linha = "Servidor = 127.0.0.1\x7f";
            } else if (chave == u"usuario") {
                linha = "usuario=arv\x7f" "entis";
            } else {
                // The password itself holds the DEL: its stored form is scrambled.
                QString clara = u"ab\x7f" "cd"_s;
                linha = "Senha = " + EMBARALHAR_SENHA(clara).toLatin1();
            }
            dados = sem({chave}) + linha + "\r\n";
        } else if (dano == u"banco minusculo") {
            dados = sem({u"Banco"_s}) + "banco = " + teste::BancoTeste::atual().nomeBanco(u"arventis"_s).toLatin1() + "\r\n";
        }
        escrever(inst.arquivo("ARVENTIS18.INI"), dados);

        // Another file read first, as the sign-in reads the log database's.
        Conexao log = ABRIR_CONEXAO(QStringLiteral("ARVENTIS_LOG"));
        QVERIFY(log.conectado());
        log.fechar();

        Conexao c = ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        if (c.conectado())
            QFAIL(qPrintable(u"opened on "_s + c.valor(u"SELECT DATABASE()"_s).value_or(u"no database"_s)));
        QString erro;
        QVERIFY(!lerConfiguracao(inst.arquivo("ARVENTIS18.INI"), &erro));
        QCOMPARE(erro, motivo);
        try {
            c.consultar(QStringLiteral("SELECT DATABASE()"));
            QFAIL("a refused settings file opened a connection");
        } catch (const ErroBanco &e) {
            QCOMPARE(e.mensagem(), QStringLiteral("conexão com o banco de dados não aberta: ") + motivo);
        }
        QCOMPARE(arquivosIniRecusados(), QStringList{motivo});
    }

    void arquivoAusenteNomeado()
    {
        OutraInstalacao inst;
        inst.copiarArquivosDoTeste();
        QVERIFY(QFile::remove(inst.arquivo("ARVENTIS18_CEP.INI")));
        const QString motivo = u"ARVENTIS18_CEP.INI não foi encontrado na pasta de instalação (%1)"_s.arg(
            QDir::toNativeSeparators(QFileInfo(inst.arquivo("")).absolutePath()));
        QCOMPARE(arquivosIniRecusados(), QStringList{motivo});
        QString erro;
        QVERIFY(!lerConfiguracao(inst.arquivo("ARVENTIS18_CEP.INI"), &erro));
        QCOMPARE(erro, motivo);
    }

    void conectaPelosArquivosDaInstalacao()
    {
        Conexao c = ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        QVERIFY(c.conectado());
        QCOMPARE(c.valor(QStringLiteral("SELECT DATABASE()")).value(), teste::BancoTeste::atual().nomeBanco(QStringLiteral("arventis")));
        Conexao d = ABRIR_CONEXAO(QStringLiteral("ARVENTIS_DOC"));
        QCOMPARE(d.valor(QStringLiteral("SELECT DATABASE()")).value(), teste::BancoTeste::atual().nomeBanco(QStringLiteral("arventis_doc")));
        // Table names resolve without regard to letter case.
        QVERIFY(d.consultar(QStringLiteral("SELECT * FROM arventis_erro")).vazio());
    }

    // What a settings file gives is worked out once per version of it, and the
    // file is looked at at every connection taken: a change is read at once, at
    // the next connection of its name, and so is another installation folder.
    void arquivoMudadoLidoNaHora()
    {
        const QString arventis = teste::BancoTeste::atual().nomeBanco(QStringLiteral("arventis"));
        const QString doc = teste::BancoTeste::atual().nomeBanco(QStringLiteral("arventis_doc"));
        const auto banco = [] {
            Conexao c = ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
            return c.valor(QStringLiteral("SELECT DATABASE()")).value_or(u"(nenhum)"_s);
        };
        OutraInstalacao inst;
        inst.copiarArquivosDoTeste();
        QFile f(inst.arquivo("ARVENTIS18.INI"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray original = f.readAll();
        f.close();
        const QByteArray linha = QByteArray(QByteArray("Banco = ") + arventis.toLatin1() + "\r\n");
        QVERIFY(original.contains(linha));
        QByteArray outro = original;
        outro.replace(linha, QByteArray(QByteArray("Banco = ") + doc.toLatin1() + "\r\n"));

        QCOMPARE(banco(), arventis);
        escrever(inst.arquivo("ARVENTIS18.INI"), outro);
        QCOMPARE(banco(), doc);
        QByteArray semBanco = original;
        semBanco.replace(linha, QByteArray());
        escrever(inst.arquivo("ARVENTIS18.INI"), semBanco);
        Conexao recusada = ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        QVERIFY(!recusada.conectado());
        QVERIFY(recusada.falhaDaAbertura()->mensagem().endsWith(
            u"ARVENTIS18.INI não tem \"Banco\" (a linha falta ou está vazia)"_s));
        escrever(inst.arquivo("ARVENTIS18.INI"), original);
        QCOMPARE(banco(), arventis);
        {
            OutraInstalacao segunda;
            segunda.copiarArquivosDoTeste();
            escrever(segunda.arquivo("ARVENTIS18.INI"), outro);
            QCOMPARE(banco(), doc);
        }
        QCOMPARE(banco(), arventis);
    }

    // Workstation threads opening connections of different names at once: each
    // gets the database its name stands for, never one from the settings file
    // another thread was reading at that moment.
    void aberturasSimultaneasDeNomesDiferentes()
    {
        const QString arventis = teste::BancoTeste::atual().nomeBanco(QStringLiteral("arventis"));
        const QString doc = teste::BancoTeste::atual().nomeBanco(QStringLiteral("arventis_doc"));
        constexpr int kThreads = 8;
        constexpr int kVezes = 60;
        std::atomic<int> erradas{0};
        std::atomic<int> falhas{0};
        std::latch largada(kThreads);
        std::vector<std::thread> threads;
        for (int i = 0; i < kThreads; ++i)
            threads.emplace_back([&, i] {
                largada.arrive_and_wait();
                for (int k = 0; k < kVezes; ++k) {
                    const bool principal = (i + k) % 2 == 0;
                    try {
                        const QString nome = principal ? QStringLiteral("ARVENTIS") : QStringLiteral("ARVENTIS_DOC");
                        Conexao c = ABRIR_CONEXAO(nome);
                        const QString banco = c.valor(QStringLiteral("SELECT DATABASE()")).value_or(QString());
                        if (banco != (principal ? arventis : doc))
                            ++erradas;
                    } catch (const std::exception &) {
                        ++falhas;
                    }
                }
            });
        for (std::thread &t : threads)
            t.join();
        QCOMPARE(falhas.load(), 0);
        QCOMPARE(erradas.load(), 0);
    }

    void valoresVinculados()
    {
        Conexao c = ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        c.executar(QStringLiteral("CREATE TEMPORARY TABLE t_valores (ID INT AUTO_INCREMENT PRIMARY KEY, "
                                  "TEXTO VARCHAR(2000), NUMERO INT, VALOR DECIMAL(15,2), DATA DATE)"));
        const QString perigoso = QStringLiteral("O'Brien'; DROP TABLE t_valores; -- ÇÃÉÜ ÿ €");
        const QString longo(1500, u'é');
        c.executar(QStringLiteral("INSERT INTO t_valores (TEXTO, NUMERO, VALOR, DATA) VALUES (?, ?, ?, ?)"),
                   {perigoso, 42, QStringLiteral("1234567.89"), QStringLiteral("2024-02-29")});
        const qint64 id1 = c.ultimoId();
        c.executar(QStringLiteral("INSERT INTO t_valores (TEXTO, NUMERO, VALOR, DATA) VALUES (?, ?, ?, ?)"),
                   {longo, Valor::nulo(), Valor::nulo(), std::nullopt});
        QCOMPARE(c.ultimoId(), id1 + 1);

        const Resultado r = c.consultar(QStringLiteral("SELECT * FROM t_valores WHERE ID >= ? ORDER BY ID"), {id1});
        QCOMPARE(r.linhas(), 2);
        QCOMPARE(r[0].texto(u"texto"), perigoso); // by name, any letter case
        QCOMPARE(r[0].inteiro(u"NUMERO"), 42);
        QCOMPARE(r[0].texto(u"VALOR"), QStringLiteral("1234567.89"));
        QCOMPARE(r[0].texto(u"DATA"), QStringLiteral("2024-02-29"));
        QCOMPARE(r[1].texto(u"TEXTO"), longo);
        QVERIFY(r[1].nulo(u"NUMERO"));
        QVERIFY(r[1].nulo(u"DATA"));
        QVERIFY(!r[1].campo(u"VALOR").has_value());
        QVERIFY_THROWS_EXCEPTION(ErroBanco, r[0].campo(u"NAO_EXISTE"));

        // A LIKE pattern of typed text matches the text itself.
        c.executar(QStringLiteral("INSERT INTO t_valores (TEXTO) VALUES ('100% certo'), ('1000 certo')"));
        const Resultado l = c.consultar(QStringLiteral("SELECT TEXTO FROM t_valores WHERE TEXTO LIKE ?"),
                                        {escaparLike(QStringLiteral("100%")) + u'%'});
        QCOMPARE(l.linhas(), 1);
        QCOMPARE(l[0].texto(u"TEXTO"), QStringLiteral("100% certo"));
    }

    void textoLidoComoGravado()
    {
        // Thousands of rows read in several fetches, long values among short ones
        // and NULLs: each text comes back exactly as written, accents and all, a
        // long one whole wherever its pieces split a character.
        Conexao c = ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        QCOMPARE(c.valor(QStringLiteral("SELECT @@character_set_results")).value(), QStringLiteral("utf8mb4"));
        const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
        const std::vector<std::optional<QString>> textos{
            QStringLiteral("AÇÃO É ÚTIL: ñ ü ÿ € 'aspas'"),
            std::nullopt,
            QString(),
            QStringLiteral("a") + QString(5000, u'é'),
            emoji.repeated(2000),
            QStringLiteral("ção ").repeated(1500) + emoji,
        };
        c.executar(QStringLiteral("CREATE TEMPORARY TABLE t_fontes (K INT PRIMARY KEY, T TEXT)"));
        for (size_t k = 0; k < textos.size(); ++k)
            c.executar(QStringLiteral("INSERT INTO t_fontes (K, T) VALUES (?, ?)"), {int(k), textos[k]});
        c.executar(QStringLiteral("CREATE TEMPORARY TABLE t_leitura (ID INT PRIMARY KEY, CURTO VARCHAR(12), "
                                  "MEDIO VARCHAR(1000), LONGO LONGTEXT)"));
        c.executar(QStringLiteral("INSERT INTO t_leitura (ID, CURTO, MEDIO, LONGO) SELECT S.seq, LEFT(F.T, 12), "
                                  "LEFT(F.T, 1000), F.T FROM seq_1_to_3000 S JOIN t_fontes F ON F.K = S.seq MOD 6"));
        // The first characters as the server counts them (an emoji is one).
        const auto inicio = [](const std::optional<QString> &t, qsizetype n) -> std::optional<QString> {
            if (!t)
                return std::nullopt;
            const QList<uint> letras = t->toUcs4();
            return QString::fromUcs4(reinterpret_cast<const char32_t *>(letras.constData()), std::min(n, letras.size()));
        };

        // Columns of a bounded size, and the same rows with a long text column.
        const Resultado curtas = c.consultar(QStringLiteral("SELECT ID, CURTO, MEDIO FROM t_leitura ORDER BY ID"));
        QCOMPARE(curtas.linhas(), 3000);
        for (const Linha &l : curtas) {
            const std::optional<QString> &esperado = textos[static_cast<size_t>(l.inteiro(u"ID") % 6)];
            QCOMPARE(l.campo(u"CURTO"), inicio(esperado, 12));
            QCOMPARE(l.campo(u"MEDIO"), inicio(esperado, 1000));
        }
        const Resultado longas = c.consultar(QStringLiteral("SELECT ID, CURTO, LONGO FROM t_leitura ORDER BY ID"));
        QCOMPARE(longas.linhas(), 3000);
        for (const Linha &l : longas) {
            const std::optional<QString> &esperado = textos[static_cast<size_t>(l.inteiro(u"ID") % 6)];
            QCOMPARE(l.campo(u"CURTO"), inicio(esperado, 12));
            QCOMPARE(l.campo(u"LONGO"), esperado);
        }
    }

    void valoresRepetidosEntreLinhas_data()
    {
        QTest::addColumn<bool>("comLongo");
        QTest::addColumn<bool>("linhaALinha");
        QTest::newRow("several rows to a fetch") << false << false;
        QTest::newRow("one row to a fetch") << true << false;
        // Each row handed as it is fetched, its fields taken: the value the next
        // row shares is still its own.
        QTest::newRow("several rows to a fetch, one at a time") << false << true;
        QTest::newRow("one row to a fetch, one at a time") << true << true;
    }

    void valoresRepetidosEntreLinhas()
    {
        // Runs of one value, NULL and empty text in turn, across fetch boundaries: a
        // value equal to the one above shares its text, and one after a NULL or an
        // empty text reads as itself.
        QFETCH(bool, comLongo);
        QFETCH(bool, linhaALinha);
        Conexao c = ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        c.executar(QStringLiteral("CREATE OR REPLACE TEMPORARY TABLE t_repetidos (ID INT PRIMARY KEY, V VARCHAR(10), "
                                  "MEDIO VARCHAR(1000), LONGO LONGTEXT)"));
        c.executar(QStringLiteral("INSERT INTO t_repetidos (ID, V, MEDIO, LONGO) SELECT seq, "
                                  "CASE (seq DIV 3) MOD 4 WHEN 0 THEN 'A' WHEN 2 THEN 'A' WHEN 3 THEN '' END, "
                                  "REPEAT('m', seq MOD 7), 'x' FROM seq_1_to_400"));
        const QString sql = comLongo ? QStringLiteral("SELECT ID, V, LONGO FROM t_repetidos ORDER BY ID")
                                     : QStringLiteral("SELECT ID, V, MEDIO FROM t_repetidos ORDER BY ID");
        // The rows as read, the fields of a row handed alone taken out of it.
        std::vector<std::tuple<qint64, Campo, Campo>> lidas;
        if (linhaALinha) {
            QCOMPARE(c.lerLinhas(sql, {},
                                 [&](Linha &l) {
                                     lidas.emplace_back(l.inteiro(u"ID"), l.tomar(1), l.tomar(2));
                                     QVERIFY(l.nulo(u"V"));
                                 }),
                     400);
        } else {
            for (const Linha &l : c.consultar(sql))
                lidas.emplace_back(l.inteiro(u"ID"), l.campo(1), l.campo(2));
        }
        QCOMPARE(lidas.size(), size_t(400));
        qint64 anterior = 0;
        for (const auto &[id, v, outro] : lidas) {
            QCOMPARE(id, anterior + 1);
            anterior = id;
            const qint64 tipo = (id / 3) % 4;
            const std::optional<QString> esperado = tipo == 1 ? std::nullopt
                                                    : tipo == 3 ? std::optional<QString>(QString())
                                                                : std::optional<QString>(QStringLiteral("A"));
            QCOMPARE(v, esperado);
            QCOMPARE(outro, comLongo ? std::optional<QString>(QStringLiteral("x")) : QString(id % 7, u'm'));
        }
        c.executar(QStringLiteral("DROP TEMPORARY TABLE t_repetidos"));
    }

    void leituraDentroDeOutra()
    {
        // A reader that reads again while the rows of a list are handed to it (on
        // another connection of the same thread): each list keeps its own rows,
        // whether the inner one is as wide as the outer or wider.
        Conexao c = ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        Conexao outra = c.abrirOutra();
        c.executar(QStringLiteral("CREATE OR REPLACE TABLE t_dentro (ID INT PRIMARY KEY, T VARCHAR(20))"));
        c.executar(QStringLiteral("INSERT INTO t_dentro SELECT seq, CONCAT('linha ', seq) FROM seq_1_to_3000"));
        qint64 esperado = 0;
        const int lidas = c.lerLinhas(QStringLiteral("SELECT ID, T FROM t_dentro ORDER BY ID"), {}, [&](Linha &l) {
            ++esperado;
            QCOMPARE(l.inteiro(u"ID"), esperado);
            QCOMPARE(l.texto(u"T"), QStringLiteral("linha %1").arg(esperado));
            if (esperado % 1000 == 1) {
                qint64 dentro = 3001;
                QCOMPARE(outra.lerLinhas(QStringLiteral("SELECT ID, T FROM t_dentro ORDER BY ID DESC"), {},
                                         [&](Linha &d) {
                                             --dentro;
                                             QCOMPARE(d.texto(u"T"), QStringLiteral("linha %1").arg(dentro));
                                         }),
                         3000);
            } else if (esperado == 1500) {
                const Resultado dentro = outra.consultar(
                    QStringLiteral("SELECT ID, CAST(T AS CHAR(300)) AS T FROM t_dentro ORDER BY ID DESC"));
                QCOMPARE(dentro.linhas(), 3000);
                QCOMPARE(dentro.primeira().texto(u"T"), QStringLiteral("linha 3000"));
            }
        });
        c.executar(QStringLiteral("DROP TABLE t_dentro"));
        QCOMPARE(lidas, 3000);
        QCOMPARE(esperado, qint64(3000));
    }

    void erroCarregaSql()
    {
        Conexao c = ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        try {
            c.consultar(QStringLiteral("SELECT * FROM tabela_que_nao_existe WHERE X = ?"), {1});
            QFAIL("no error");
        } catch (const ErroBanco &e) {
            QCOMPARE(e.sql(), QStringLiteral("SELECT * FROM tabela_que_nao_existe WHERE X = ?"));
            QVERIFY(e.mensagem().contains(QStringLiteral("tabela_que_nao_existe")));
            QVERIFY(!e.mensagem().contains(QStringLiteral("pwd=")));
        }
        // The connection stays usable after a refused statement.
        QCOMPARE(c.valor(QStringLiteral("SELECT 1")).value(), QStringLiteral("1"));
    }

    void transacaoTudoOuNada()
    {
        {
            Conexao c = ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
            c.executar(QStringLiteral("CREATE TABLE IF NOT EXISTS t_trans (ID INT PRIMARY KEY) ENGINE=InnoDB"));
            c.executar(QStringLiteral("DELETE FROM t_trans"));
        }
        {
            Conexao c = ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
            Transacao t(c);
            c.executar(QStringLiteral("INSERT INTO t_trans VALUES (1)"));
            c.executar(QStringLiteral("INSERT INTO t_trans VALUES (2)"));
            // no confirmar(): both rows go
        }
        {
            Conexao c = ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
            QCOMPARE(c.valor(QStringLiteral("SELECT COUNT(*) FROM t_trans")).value(), QStringLiteral("0"));
            Transacao t(c);
            c.executar(QStringLiteral("INSERT INTO t_trans VALUES (3)"));
            t.confirmar();
            QVERIFY(!c.emTransacao());
        }
        {
            // A failing statement inside a transaction leaves nothing behind.
            Conexao c = ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
            try {
                Transacao t(c);
                c.executar(QStringLiteral("INSERT INTO t_trans VALUES (4)"));
                c.executar(QStringLiteral("INSERT INTO t_trans VALUES (3)")); // duplicate key
                t.confirmar();
            } catch (const ErroBanco &) {
            }
        }
        Conexao c = ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        QCOMPARE(c.valor(QStringLiteral("SELECT GROUP_CONCAT(ID) FROM t_trans")).value(), QStringLiteral("3"));
        QVERIFY(!c.emTransacao()); // a reused connection comes back in autocommit
    }

    // Every session works in the same strict SQL mode, whatever the server's
    // default: a text too long for its column is refused, never cut.
    void modoEstritoPorSessao()
    {
        Conexao c = ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        QCOMPARE(c.valor(QStringLiteral("SELECT @@SESSION.sql_mode")).value(),
                 QStringLiteral("STRICT_TRANS_TABLES,ERROR_FOR_DIVISION_BY_ZERO,NO_ENGINE_SUBSTITUTION"));
        c.executar(QStringLiteral("CREATE TEMPORARY TABLE t_estrito (T VARCHAR(3), V DECIMAL(15,2))"));
        QVERIFY_THROWS_EXCEPTION(ErroBanco,
                                 c.executar(QStringLiteral("INSERT INTO t_estrito (T) VALUES (?)"), {QStringLiteral("ABCD")}));
        QVERIFY_THROWS_EXCEPTION(ErroBanco, c.executar(QStringLiteral("INSERT INTO t_estrito (V) VALUES (?)"),
                                                       {QStringLiteral("10000000000000.00")}));
        QCOMPARE(c.valor(QStringLiteral("SELECT COUNT(*) FROM t_estrito")).value(), QStringLiteral("0"));
    }

    // A server that does not answer fails the open within the short connect
    // timeout, and the sign-in says so, instead of freezing the login window.
    void servidorQueNaoResponde()
    {
        ServidorMudo mudo;
        OutraInstalacao inst;
        QString senha = QStringLiteral("qualquer");
        escrever(inst.arquivo("ARVENTIS18.INI"), "Servidor = 127.0.0.1\r\nusuario=arventis\r\nSenha = "
                                                     + EMBARALHAR_SENHA(senha).toLatin1() + "\r\nBanco = arventis18\r\n"
                                                     + "Porta = " + mudo.porta().toLatin1() + "\r\n");
        QElapsedTimer t;
        t.start();
        QString digitada = QStringLiteral("segredo");
        const ComAviso<qint32> r = VALIDAR_USUARIO(QStringLiteral("MARIA"), digitada, 3);
        QVERIFY(t.elapsed() < (kTempoConexao + 3) * 1000);
        QCOMPARE(r.valor, 0);
        QVERIFY(r.aviso);
        QCOMPARE(r.aviso->texto, QStringLiteral("A Conexao Com o Banco de dados MYSQL , não foi aberta,INFORME AO "
                                                "SUPERVISOR DO SISTEMA ARVENTIS 18"));
    }

    // A kept connection that died while it was kept (a server restart, a network
    // break; here ended on the server) never fails the next action: one kept a
    // while is checked before reuse, and a read on one just given back runs again
    // on a fresh connection.
    void conexaoGuardadaMorta()
    {
        esvaziarConexoesGuardadas();
        auto idGuardada = [] {
            Conexao c = ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
            return c.valor(QStringLiteral("SELECT CONNECTION_ID()")).value();
        };
        // Reused at once: the read meets the dead link and runs on a new connection.
        QString morta = idGuardada();
        matar(morta);
        {
            Conexao c = ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
            const QString nova = c.valor(QStringLiteral("SELECT CONNECTION_ID()")).value();
            QVERIFY(nova != morta);
        }
        // Reused after a while: checked first, so even a write goes through.
        morta = idGuardada();
        matar(morta);
        QThread::msleep(300);
        {
            Conexao c = ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
            c.executar(QStringLiteral("CREATE TEMPORARY TABLE t_viva (X INT)"));
            c.executar(QStringLiteral("INSERT INTO t_viva VALUES (1)"));
            QVERIFY(c.valor(QStringLiteral("SELECT CONNECTION_ID()")).value() != morta);
        }
        // A dead connection inside a transaction is not replaced behind the
        // caller's back: the unit fails and the transaction runner decides.
        Conexao c = ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        Transacao t(c);
        matar(c.valor(QStringLiteral("SELECT CONNECTION_ID()")).value());
        QVERIFY_THROWS_EXCEPTION(ErroBanco, c.valor(QStringLiteral("SELECT 1")));
    }

    // The key that this connection's own last insert generated: an insert that
    // sets its own key reads back no older automatic key, not even on a kept
    // connection whose previous owner inserted one.
    void chaveDaPropriaInsercao()
    {
        esvaziarConexoesGuardadas();
        QString id;
        {
            Conexao c = ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
            c.executar(QStringLiteral("CREATE TABLE IF NOT EXISTS t_chave (ID INT AUTO_INCREMENT PRIMARY KEY, X INT)"));
            c.executar(QStringLiteral("DELETE FROM t_chave"));
            c.executar(QStringLiteral("INSERT INTO t_chave (ID, X) VALUES (1, 1)"));
            c.executar(QStringLiteral("INSERT INTO t_chave (X) VALUES (2)"));
            QCOMPARE(c.ultimoId(), 2);
            id = c.valor(QStringLiteral("SELECT CONNECTION_ID()")).value();
        }
        Conexao c = ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        QCOMPARE(c.valor(QStringLiteral("SELECT CONNECTION_ID()")).value(), id); // the kept one
        QCOMPARE(c.ultimoId(), 0); // nothing inserted by this owner yet
        c.executar(QStringLiteral("INSERT INTO t_chave (ID, X) VALUES (777, 3)"));
        QCOMPARE(c.ultimoId(), 0);
        QCOMPARE(OBTER_ULTIMO_NUMERO(c, QStringLiteral("t_chave"), QStringLiteral("ID")), 777);
        c.executar(QStringLiteral("INSERT INTO t_chave (X) VALUES (4)"));
        QCOMPARE(c.ultimoId(), 778);
        QCOMPARE(OBTER_ULTIMO_NUMERO(c, QStringLiteral("t_chave"), QStringLiteral("ID")), 778);
        c.executar(QStringLiteral("INSERT INTO t_chave (ID, X) VALUES (900, 5)"));
        QCOMPARE(OBTER_ULTIMO_NUMERO(c, QStringLiteral("t_chave"), QStringLiteral("ID")), 900);
        c.executar(QStringLiteral("DROP TABLE t_chave"));
    }

    // Text that no column can keep as typed is refused with a plain reason before
    // it reaches the driver (which failed deep inside on a lone surrogate), and
    // the connection goes on.
    void textoInvalidoRecusado_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("aceito");
        QTest::newRow("NUL inside") << (QStringLiteral("AB") + QChar(0) + QStringLiteral("CD")) << false;
        QTest::newRow("lone high surrogate") << (QStringLiteral("X") + QChar(0xD800) + QStringLiteral("Y")) << false;
        QTest::newRow("lone low surrogate") << QString(QChar(0xDC00)) << false;
        QTest::newRow("high surrogate at the end") << (QStringLiteral("FIM") + QChar(0xD83D)) << false;
        QTest::newRow("a whole pair") << QString::fromUtf8("caf\xC3\xA9 \xF0\x9F\x98\x80") << true;
    }
    void textoInvalidoRecusado()
    {
        QFETCH(QString, texto);
        QFETCH(bool, aceito);
        Conexao c = ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
        c.executar(QStringLiteral("CREATE TEMPORARY TABLE IF NOT EXISTS t_texto (T VARCHAR(20))"));
        c.executar(QStringLiteral("DELETE FROM t_texto"));
        if (aceito) {
            c.executar(QStringLiteral("INSERT INTO t_texto VALUES (?)"), {texto});
            QCOMPARE(c.valor(QStringLiteral("SELECT T FROM t_texto")).value(), texto);
            return;
        }
        try {
            c.executar(QStringLiteral("INSERT INTO t_texto VALUES (?)"), {texto});
            QFAIL("accepted");
        } catch (const TextoInvalido &e) {
            QVERIFY(e.mensagem().startsWith(QStringLiteral("texto com caractere inválido")));
        }
        QCOMPARE(c.valor(QStringLiteral("SELECT COUNT(*) FROM t_texto")).value(), QStringLiteral("0"));
    }

    void conexaoReaproveitada()
    {
        QString id1, id2;
        {
            Conexao c = ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
            id1 = c.valor(QStringLiteral("SELECT CONNECTION_ID()")).value();
        }
        {
            Conexao c = ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
            id2 = c.valor(QStringLiteral("SELECT CONNECTION_ID()")).value();
            // Two at once are two connections.
            Conexao d = ABRIR_CONEXAO(QStringLiteral("ARVENTIS"));
            QVERIFY(d.valor(QStringLiteral("SELECT CONNECTION_ID()")).value() != id2);
        }
        QCOMPARE(id2, id1);
    }
};

ARV_TEST_MAIN(tst_Conexao)
#include "tst_conexao.moc"
