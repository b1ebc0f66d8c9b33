#include "parties/painel_parte.h"
#include "core/ui/eventos.h"
#include "core/ui/kit.h"

#include "parties/sis_subfrmfilial.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace arv::partes {

namespace kit = ui::kit;

PainelParte::PainelParte(const db::Sessao &sessao, FonteParte fonte, Exibicao exibicao, QWidget *pai)
    : QWidget(pai),
      FRARAZAO(kit::quadro(this, "FRARAZAO", QStringLiteral("SELECIONE A RAZÃO SOCIAL"))),
      LBLMTIPORAZAO(kit::legenda(FRARAZAO, QStringLiteral("TIPO RS :"), "LBLMTIPORAZAO")),
      CMBTIPORAZAO(kit::lista(FRARAZAO, "CMBTIPORAZAO")),
      LBLMRAZAOSOCIAL(kit::legenda(FRARAZAO, QStringLiteral("RAZÃO SOCIAL :"), "LBLMRAZAOSOCIAL")),
      CMBRAZAOSOCIAL(kit::lista(FRARAZAO, "CMBRAZAOSOCIAL")),
      FRAMOSTRARRS(kit::quadro(this, "FRAMOSTRARRS", QStringLiteral("RAZAO SOCIAL SELECIONADA"))),
      LBLTIPORAZAO(kit::rotulo(FRAMOSTRARRS, "LBLTIPORAZAO")),
      LBLRAZAOSOCIAL(kit::rotulo(FRAMOSTRARRS, "LBLRAZAOSOCIAL")),
      sessao_(sessao),
      fonte_(std::move(fonte)),
      exibicao_(exibicao)
{
    setObjectName(QStringLiteral("PAINEL"));
    // Both come from their lists: the code handed on always belongs to the name shown.
    CMBTIPORAZAO->setEditable(false);
    // A typed letter would pick the first name it begins and look that party up at
    // once; the name is chosen with the mouse or the arrow keys only.
    ui::eventos::semDigitacao(CMBRAZAOSOCIAL);
    CMBRAZAOSOCIAL->setMinimumContentsLength(40);
    CMBRAZAOSOCIAL->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);

    formulario_ = new QFormLayout(FRARAZAO);
    formulario_->addRow(LBLMTIPORAZAO, CMBTIPORAZAO);
    formulario_->addRow(LBLMRAZAOSOCIAL, CMBRAZAOSOCIAL);

    // The chosen party's labels carry no hint unless the screen gives them one.
    LBLRAZAOSOCIAL->setWordWrap(true);
    auto *escolhida = new QVBoxLayout(FRAMOSTRARRS);
    escolhida->addWidget(LBLTIPORAZAO);
    escolhida->addWidget(LBLRAZAOSOCIAL);
    LBLTIPORAZAO->installEventFilter(this);
    LBLRAZAOSOCIAL->installEventFilter(this);

    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->addWidget(FRARAZAO);
    raiz->addWidget(FRAMOSTRARRS);
    if (exibicao_ == Exibicao::Alternada)
        FRAMOSTRARRS->hide();
}

QString PainelParte::dicaLimpar()
{
    return QStringLiteral("RAZÃO SOCIAL - SE DESEJAR LIMPAR ESTA SELEÇÃO DESTA RAZAO - DE UM DUPLO CLICK NO LABEL");
}

void PainelParte::definirTipos(const QStringList &tipos)
{
    CMBTIPORAZAO->clear();
    CMBTIPORAZAO->addItems(tipos);
    CMBTIPORAZAO->setCurrentIndex(-1);
}

void PainelParte::CMBTIPORAZAO_Click()
{
    const QString tipo = CMBTIPORAZAO->currentText();
    if (tipo.isEmpty())
        return;
    CMBRAZAOSOCIAL->clear();
    fonte_.preencherNomes(CMBRAZAOSOCIAL, tipo);
    CMBRAZAOSOCIAL->setCurrentIndex(-1);
    if (fonte_.codigoTipo)
        if (const std::optional<QString> codigo = fonte_.codigoTipo(tipo))
            parte.IDtRS = *codigo;
    CMBRAZAOSOCIAL->setEnabled(true);
}

bool PainelParte::CMBRAZAOSOCIAL_Click()
{
    if (CMBRAZAOSOCIAL->currentText().isEmpty()) {
        CMBRAZAOSOCIAL->setFocus();
        return false;
    }
    // A name that finds no party (gone since the list was read) changes nothing
    // and opens no picker: a party chosen before stays chosen, with all its codes.
    const std::optional<ParteDoNome> p = fonte_.localizar(CMBTIPORAZAO->currentText(), CMBRAZAOSOCIAL->currentText());
    if (p) {
        parte.CRS = p->CRS;
        parte.CRSDoNome = p->CRS;
        parte.IDtRS = p->IDtRS;
        parte.IDcRS = p->IDcRS;
        // The head office and branch choice of another party do not carry over.
        parte.CMZ = p->CMZ;
        parte.tipoEscolha.clear();
        parte.MATRIZ = p->RAZAO_SOCIAL;
        LBLRAZAOSOCIAL->setText(p->RAZAO_SOCIAL);
        LBLTIPORAZAO->setText(CMBTIPORAZAO->currentText());
        if (parte.IDcRS == u"3")
            abrirSisSubfrmFilial(sessao_, *this, window());
    }
    if (LBLRAZAOSOCIAL->text().isEmpty())
        return p.has_value();
    ajustarFonteNome();
    if (exibicao_ == Exibicao::Alternada)
        mostrarEscolhida();
    Q_EMIT parteEscolhida();
    return p.has_value();
}

void PainelParte::mostrarEscolhida()
{
    FRARAZAO->hide();
    FRAMOSTRARRS->show();
}

void PainelParte::reiniciarEscolha()
{
    parte.CRS.clear();
    parte.CRSDoNome.clear();
    parte.tipoEscolha.clear();
    LBLRAZAOSOCIAL->clear();
    FRARAZAO->show();
    if (exibicao_ == Exibicao::Alternada)
        FRAMOSTRARRS->hide();
    escolherTipo();
}

void PainelParte::escolherTipo()
{
    if (guardaTipo_)
        guardaTipo_([this] { CMBTIPORAZAO_Click(); });
    else
        CMBTIPORAZAO_Click();
}

void PainelParte::mostrarParte(const QString &tipo, const QString &nome)
{
    LBLTIPORAZAO->setText(tipo);
    LBLRAZAOSOCIAL->setText(nome);
    ajustarFonteNome();
}

void PainelParte::limpar()
{
    parte = ParteEscolhida();
    LBLTIPORAZAO->clear();
    LBLRAZAOSOCIAL->clear();
    CMBRAZAOSOCIAL->setCurrentIndex(-1);
}

void PainelParte::ajustarFonteNome()
{
    if (!ajustaFonteNome_)
        return;
    // Long names in smaller letters, so the whole name stays in view.
    const qsizetype n = LBLRAZAOSOCIAL->text().size();
    QFont f = LBLRAZAOSOCIAL->font();
    f.setPointSize(n < 20 ? 14 : n < 40 ? 12 : n < 50 ? 10 : 8);
    LBLRAZAOSOCIAL->setFont(f);
}

MatrizDoAbridor PainelParte::matrizEscolhida() const
{
    return {parte.CRS, parte.MATRIZ, parte.IDtRS};
}

void PainelParte::receberEscolhaFilial(const EscolhaFilial &escolha)
{
    parte.CRS = escolha.CRS;
    parte.tipoEscolha = textoTipoEscolha(escolha.tipo);
    LBLRAZAOSOCIAL->setText(escolha.nome);
}

void PainelParte::limparParteFilial()
{
    CMBRAZAOSOCIAL->setCurrentIndex(-1);
    parte.MATRIZ.clear();
    LBLRAZAOSOCIAL->clear();
    parte.CRS.clear();
    parte.CMZ.clear();
    parte.CRSDoNome.clear();
}

bool PainelParte::eventFilter(QObject *alvo, QEvent *e)
{
    if (e->type() == QEvent::MouseButtonRelease && (alvo == LBLTIPORAZAO || alvo == LBLRAZAOSOCIAL))
        Q_EMIT rotuloClicado(static_cast<QLabel *>(alvo));
    return QWidget::eventFilter(alvo, e);
}

} // namespace arv::partes
