#include "services/mail/painel_remetente_correio.h"

#include "checks/cadastro.h"
#include "core/db/configuracao.h"
#include "core/ui/avisos.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "core/ui/mensagens.h"
#include "core/ui/quadro_busca.h"
#include "core/ui/tela.h"
#include "parties/opcoes_pesquisa_partes.h"
#include "parties/painel_parte.h"
#include "parties/pesquisa_partes.h"
#include "services/mail/correio_dados.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace arv::servicos {

using ui::nomeado;
namespace kit = ui::kit;

namespace {

constexpr kit::Rotulo kCopiavel{.selecionavel = true};

// Tags of the panel's handlers: the screen records them as "P0" and the number.
constexpr int CMBTIPORAZAO_Click_ = 29049;
constexpr int MOSTRAR_RAZAO_ = 29058;
constexpr int LIMPAR_CLIENTE_ = 29056;
constexpr int LBLRAZAOSOCIAL_Click_ = 29043;

// The party types of the two registers the search reads.
constexpr qint32 kTipoCliente = 1;
constexpr qint32 kTipoFornecedor = 4;

} // namespace

PainelRemetenteCorreio::PainelRemetenteCorreio(QWidget *pai)
    : QGroupBox(pai),
      PESQUISA(nomeado(new partes::PesquisaPartes(this), "PESQUISA")),
      FRAOPCSTRAZAO(new partes::OpcoesPesquisaPartes(PESQUISA, this)),
      CMBTIPORAZAO(FRAOPCSTRAZAO->CMBTIPORAZAO),
      FRAMOSTRAR(kit::quadro(this, "FRAMOSTRAR")),
      LBLRAZAOSOCIAL(kit::link(this, "LBLRAZAOSOCIAL", QString())),
      LBLTIPORAZAO(kit::rotulo(this, "LBLTIPORAZAO", kCopiavel)),
      LBLENDERECO(kit::rotulo(this, "LBLENDERECO", kCopiavel)),
      LBLNUMERO(kit::rotulo(this, "LBLNUMERO", kCopiavel)),
      LBLCOMPLEMENTO(kit::rotulo(this, "LBLCOMPLEMENTO", kCopiavel)),
      LBLBAIRRO(kit::rotulo(this, "LBLBAIRRO", kCopiavel)),
      LBLCIDADE(kit::rotulo(this, "LBLCIDADE", kCopiavel)),
      LBLUFDESTINO(kit::rotulo(this, "LBLUFDESTINO", kCopiavel)),
      LBLCEP(kit::rotulo(this, "LBLCEP", kCopiavel)),
      LBLddd(kit::rotulo(this, "LBLddd", kCopiavel)),
      LBLTELEFONE(kit::rotulo(this, "LBLTELEFONE", kCopiavel)),
      LBLEMAIL(kit::rotulo(this, "LBLEMAIL", kCopiavel)),
      LBLCONTATO_PRINCIPAL(kit::rotulo(this, "LBLCONTATO_PRINCIPAL", kCopiavel)),
      LBLCLASSE(kit::rotulo(this, "LBLCLASSE", kCopiavel)),
      LBLCNPJCPF(kit::rotulo(this, "LBLCNPJCPF", kCopiavel)),
      LBLIERG(kit::rotulo(this, "LBLIERG", kCopiavel))
{
    setObjectName(QStringLiteral("FRARAZAOSOCIAL"));
    PESQUISA->GRIDDADOS->setObjectName(QStringLiteral("GRIDRAZAO"));
    PESQUISA->GRIDDADOS->fixarPrimeiraColuna();
    // The typed name is compared with RAZAO_SOCIAL; the phone kind only shows its word.
    PESQUISA->FRAGRID->TXTPESQUISA->setMaxLength(100);
    // Where the name must match is only set here: Enter, or typing in the other
    // mode, searches with it.
    PESQUISA->definirPesquisaNaOpcao(false);
    // Every live party of the register that matches is listed: no row cap.
    PESQUISA->definirLimite(0);
    FRAOPCSTRAZAO->CMBFONE->lineEdit()->setMaxLength(20);
    // The screen's MSKTEL is the new contact's phone; the search's box has its own name.
    FRAOPCSTRAZAO->MSKTEL->setObjectName(QStringLiteral("MaskEdBox1"));
    // The mail screen types every letter as a capital, an RG or IE typed in full too.
    ui::filtros::maiusculas(FRAOPCSTRAZAO->TXTDOC);
    LBLRAZAOSOCIAL->setToolTip(partes::PainelParte::dicaLimpar());
    LBLRAZAOSOCIAL->setWordWrap(true);
    LBLTIPORAZAO->setText(QStringLiteral("TIPO DE RAZAO SOCIAL"));

    auto *f = new QFormLayout(FRAMOSTRAR);
    f->addRow(QStringLiteral("TIPO DE RAZAO"), LBLTIPORAZAO);
    // The name and the class stand without a caption of their own.
    f->addRow(QString(), LBLRAZAOSOCIAL);
    auto *end = new QHBoxLayout;
    end->addWidget(LBLENDERECO, 1);
    end->addWidget(kit::legenda(this, QStringLiteral("NUMERO")));
    end->addWidget(LBLNUMERO);
    end->addWidget(kit::legenda(this, QStringLiteral("COMPL.")));
    end->addWidget(LBLCOMPLEMENTO);
    f->addRow(QStringLiteral("ENDEREÇO"), end);
    auto *cid = new QHBoxLayout;
    cid->addWidget(LBLBAIRRO, 1);
    cid->addWidget(kit::legenda(this, QStringLiteral("CIDADE")));
    cid->addWidget(LBLCIDADE, 1);
    cid->addWidget(kit::legenda(this, QStringLiteral("UF :")));
    cid->addWidget(LBLUFDESTINO);
    cid->addWidget(kit::legenda(this, QStringLiteral("CEP :")));
    cid->addWidget(LBLCEP);
    f->addRow(QStringLiteral("BAIRRO"), cid);
    auto *fone = new QHBoxLayout;
    fone->addWidget(LBLddd);
    fone->addWidget(kit::legenda(this, QStringLiteral("TELEFONE:")));
    fone->addWidget(LBLTELEFONE, 1);
    fone->addWidget(kit::legenda(this, QStringLiteral("EMAIL")));
    fone->addWidget(LBLEMAIL, 1);
    f->addRow(QStringLiteral("DDD:"), fone);
    f->addRow(QStringLiteral("CONTATO PRINCIPAL:"), LBLCONTATO_PRINCIPAL);
    auto *docs = new QHBoxLayout;
    docs->addWidget(LBLCLASSE);
    docs->addWidget(kit::legenda(this, QStringLiteral("CNPJ"), "LBLMOSTRACPF"));
    docs->addWidget(LBLCNPJCPF, 1);
    docs->addWidget(kit::legenda(this, QStringLiteral("I. E:"), "LBLMOSTRARG"));
    docs->addWidget(LBLIERG, 1);
    f->addRow(QString(), docs);

    auto *v = new QVBoxLayout(this);
    v->addWidget(FRAOPCSTRAZAO);
    v->addWidget(PESQUISA, 1);
    v->addWidget(FRAMOSTRAR);
    FRAMOSTRAR->hide();

    connect(CMBTIPORAZAO, &QComboBox::activated, this, [this] {
        guardar(CMBTIPORAZAO_Click_, QStringLiteral("CMBTIPORAZAO_Click"), [this] { CMBTIPORAZAO_Click(); });
    });
    connect(PESQUISA, &partes::PesquisaPartes::parteEscolhida, this,
            [this](const partes::ParteEncontrada &p) { GRIDRAZAO_Click(p); });
    connect(FRAOPCSTRAZAO, &partes::OpcoesPesquisaPartes::limparParte, this,
            [this] { guardar(LIMPAR_CLIENTE_, QStringLiteral("LIMPAR_CLIENTE"), [this] { LIMPAR_CLIENTE(); }); });
    connect(LBLRAZAOSOCIAL, &QLabel::linkActivated, this, [this] {
        guardar(LBLRAZAOSOCIAL_Click_, QStringLiteral("LBLRAZAOSOCIAL_Click "), [this] { LBLRAZAOSOCIAL_Click(); });
    });
}

void PainelRemetenteCorreio::vincular(ui::Tela *tela, std::function<qint32()> pse)
{
    tela_ = tela;
    pse_ = std::move(pse);
    PESQUISA->vincular(tela, {.carregar = 29048, .ajustar = 29047, .escolher = 29057, .teclaPesquisa = 29044,
                              .mudancaPesquisa = 29042, .opcaoFim = 29068, .alternar = 29064, .limpar = 29045,
                              .nomeAlternar = QStringLiteral("LBLMNOMECLIENTE_Click")});
    FRAOPCSTRAZAO->vincular(tela, {.opcaoDocumento = 29050, .opcaoNome = 29051, .opcaoFone = 29052,
                                   .selecionar = 29053, .tipoDocumento = 29054, .tipoFone = 29055,
                                   .consisteCadastro = 29060, .teclaDocumento = 29059, .teclaFone = 29061,
                                   .teclaCpf = 29062, .teclaCnpj = 29063});
    FRAOPCSTRAZAO->definirDocumentoLivreVazio(true);
}

void PainelRemetenteCorreio::guardar(int procedimento, const QString &nome, const std::function<void()> &corpo)
{
    if (tela_)
        tela_->guardar(procedimento, nome, corpo);
    else
        corpo();
}

void PainelRemetenteCorreio::abrir()
{
    CMBTIPORAZAO->clear();
    CMBTIPORAZAO->addItems({QStringLiteral("CLIENTE"), QStringLiteral("FORNECEDOR"), QStringLiteral("FABRICANTE"),
                            QStringLiteral("FUNCIONARIO")});
    CMBTIPORAZAO->setCurrentIndex(-1);
    // The party already chosen stays chosen and shown; only its click goes back
    // to the search.
    FRAOPCSTRAZAO->show();
    // Until a kind with a register is chosen nothing can be searched.
    liberarPesquisa(false);
}

void PainelRemetenteCorreio::limpar()
{
    CMBTIPORAZAO->clear();
    LBLIDtRS.clear();
    LBLRAZAOSOCIAL_Click();
    LBLRAZAOSOCIAL->clear();
    LBLTIPORAZAO->setText(QStringLiteral("TIPO DE RAZAO SOCIAL"));
    LBLUFDESTINO->clear();
    LBLCLASSE->clear();
    liberarPesquisa(false);
}

bool PainelRemetenteCorreio::tipoComRegistro() const
{
    const QString tipo = CMBTIPORAZAO->currentText();
    return tipo == u"CLIENTE" || tipo == u"FORNECEDOR";
}

void PainelRemetenteCorreio::liberarPesquisa(bool liberada)
{
    PESQUISA->setEnabled(liberada);
    for (QWidget *w : {static_cast<QWidget *>(FRAOPCSTRAZAO->OPTPESQ_NOME),
                       static_cast<QWidget *>(FRAOPCSTRAZAO->OPTPESQFONE),
                       static_cast<QWidget *>(FRAOPCSTRAZAO->OPTPESQ_DOCUMENTO),
                       static_cast<QWidget *>(FRAOPCSTRAZAO->FRATELEFONE), static_cast<QWidget *>(FRAOPCSTRAZAO->FRADOC)})
        w->setEnabled(liberada);
}

void PainelRemetenteCorreio::CMBTIPORAZAO_Click()
{
    const QString tipo = CMBTIPORAZAO->currentText();
    if (tipo.isEmpty())
        return;
    LBLIDtRS = QString::number(
        db::OBTER_CODIGO(tipo, QStringLiteral("SIS_RS_IDTIPO"), QStringLiteral("TIPO_RS"), QStringLiteral("IDtRS")));
    if (!tipoComRegistro()) {
        // Only clients and suppliers have a register the search reads.
        ui::MSG(QStringLiteral("TIPO DE RAZAO SOCIAL NÃO LOCALIZADO!"), QString(), window());
        PESQUISA->AJUSTAR_GRIDSELRAZAO();
        liberarPesquisa(false);
        return;
    }
    PESQUISA->definirRegistro(tipo == u"FORNECEDOR" ? partes::RegistroPartes::fornecedores()
                                                    : partes::RegistroPartes::clientes());
    liberarPesquisa(true);
}

void PainelRemetenteCorreio::GRIDRAZAO_Click(const partes::ParteEncontrada &p)
{
    if (FRAOPCSTRAZAO->opcao() == partes::OpcoesPesquisaPartes::Opcao::Nome
        && PESQUISA->FRAGRID->TXTPESQUISA->text().isEmpty())
        return;
    // The guard has told the user why when it refuses; a refused party is never
    // taken as the sender.
    if (!ui::aceitar(verificacoes::CONSISTIR_STATUS_FORNECEDOR_CPRA(p.CRS, pse_ ? pse_() : 0), window()))
        return;
    LBLCRS = QString::number(p.CRS);
    // The row belongs to the register it was listed from, whatever kind was
    // chosen since: by its code another register would name another firm.
    const bool fornecedor = PESQUISA->registroListado().tabela == partes::RegistroPartes::fornecedores().tabela;
    LBLIDtRS = QString::number(fornecedor ? kTipoFornecedor : kTipoCliente);
    guardar(MOSTRAR_RAZAO_, QStringLiteral("MOSTRAR_RAZAO"), [this] { MOSTRAR_RAZAO(); });
}

void PainelRemetenteCorreio::MOSTRAR_RAZAO()
{
    // The party is read from the register of the kind it was listed under.
    bool ok = false;
    const qint32 crs = LBLCRS.toInt(&ok);
    const qint32 idt = LBLIDtRS.toInt() == kTipoFornecedor ? kTipoFornecedor : kTipoCliente;
    const std::optional<ParteCorreio> p = ok ? lerParteCorreio(idt, crs) : std::nullopt;
    if (!p) {
        ui::MSG(QStringLiteral("NAO HA DADOS NA TABELA !"), QString(), window());
        // A party gone since the search listed it: nothing of the party shown
        // before stays under its code, nor goes with the message as its sender;
        // no party is chosen, so the send asks for one again.
        LBLCRS.clear();
        for (QLabel *l : {static_cast<QLabel *>(LBLRAZAOSOCIAL), LBLTIPORAZAO, LBLENDERECO, LBLNUMERO, LBLCOMPLEMENTO,
                          LBLBAIRRO, LBLCIDADE, LBLTELEFONE, LBLUFDESTINO, LBLEMAIL, LBLddd, LBLCEP, LBLCLASSE, LBLIERG,
                          LBLCNPJCPF, LBLCONTATO_PRINCIPAL})
            l->clear();
    } else {
        mostrar(*p);
    }
    PESQUISA->hide();
    FRAOPCSTRAZAO->hide();
    FRAMOSTRAR->show();
}

void PainelRemetenteCorreio::mostrar(const ParteCorreio &p)
{
    const auto t = [](const db::Campo &c) { return c.value_or(QString()); };
    LBLTIPORAZAO->show();
    // A type the type table lacks names nothing: not the party shown before.
    LBLTIPORAZAO->setText(t(p.TIPO_RS));
    LBLRAZAOSOCIAL->setText(p.nome());
    LBLENDERECO->setText(p.ENDERECO);
    LBLNUMERO->setText(t(p.NUMERO));
    LBLCOMPLEMENTO->setText(t(p.COMPLEMENTO));
    LBLBAIRRO->setText(p.BAIRRO);
    LBLCIDADE->setText(p.CIDADE);
    LBLTELEFONE->setText(t(p.TELEFONE));
    LBLUFDESTINO->setText(p.UF);
    LBLEMAIL->setText(t(p.EMAIL));
    LBLddd->setText(p.DDD);
    LBLCEP->setText(p.CEP);
    LBLCLASSE->setText(t(p.CLASSE));
    if (!p.CLASSE) {
        LBLIERG->hide();
        LBLCNPJCPF->hide();
    } else if (*p.CLASSE == u"F") {
        LBLIERG->show();
        LBLIERG->setText(t(p.RG));
        LBLCNPJCPF->show();
        LBLCNPJCPF->setText(t(p.CPF));
        FRAOPCSTRAZAO->MSKCPF->setText(p.CPF ? *p.CPF : ui::mascara::CPF.toString());
    } else if (*p.CLASSE == u"J") {
        LBLIERG->show();
        LBLIERG->setText(t(p.IE));
        LBLCNPJCPF->show();
        LBLCNPJCPF->setText(t(p.CNPJ));
        FRAOPCSTRAZAO->MSKCNPJ->setText(p.CNPJ ? *p.CNPJ : ui::mascara::CNPJ.toString());
    }
    LBLCONTATO_PRINCIPAL->setText(t(p.CONTATO_PRINCIPAL));
}

void PainelRemetenteCorreio::LIMPAR_CLIENTE()
{
    LBLCRS.clear();
    for (QLabel *l : {LBLCNPJCPF, LBLENDERECO, LBLBAIRRO, LBLCONTATO_PRINCIPAL, LBLTELEFONE, LBLEMAIL, LBLNUMERO,
                      LBLCOMPLEMENTO, LBLCIDADE, LBLCEP, LBLIERG, LBLddd})
        l->clear();
}

void PainelRemetenteCorreio::LBLRAZAOSOCIAL_Click()
{
    FRAOPCSTRAZAO->show();
    FRAOPCSTRAZAO->escolher(partes::OpcoesPesquisaPartes::Opcao::Nome);
    PESQUISA->show();
    FRAMOSTRAR->hide();
    LIMPAR_CLIENTE();
    PESQUISA->FRAGRID->TXTPESQUISA->clear();
}

QString PainelRemetenteCorreio::nomeDaParte() const
{
    return LBLCRS.isEmpty() ? QString() : LBLRAZAOSOCIAL->text();
}

} // namespace arv::servicos
